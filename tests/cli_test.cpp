// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

// The command line run as a terminal would, its streams and files caught:
// what --solve prints and its statuses, --batch over a worksheet of every
// kind of line and as spreadsheets write them, the separators and the
// languages, the usage errors and the GNU forms, a table of read and write
// faults, the input in pieces as a pipe or a terminal gives it.
#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/russian_plural.h"
#include "cli/worksheet.h"

#include "solver/decimal_separator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <streambuf>
#include <sstream>
#include <string>
#include <vector>

using cli::Run;

namespace {

// Bytes given a piece at a time, as a pipe or a disk gives them: `pieces`
// one read each; after them the end, or a failed read with `reason`. Each
// read notes what had reached standard output by then.
class Pieces : public cli::Input
{
public:
    // An empty reason, the default, makes the reads finish as a plain end of input; any other text
    // makes them finish as a failure. Both show as a Read that returns 0, so only the reason tells
    // them apart.
    explicit Pieces(std::vector<std::string> pieces, std::string reason = "", bool interactive = false)
        : m_pieces(std::move(pieces)), m_reason(std::move(reason)), m_interactive(interactive)
    {
    }
    // Gives bytes from one piece only, never joining two, so a test decides where the input is
    // cut. A piece longer than the buffer is spread over several reads: with size 4, "1;-3;2\n"
    // comes as "1;-3" and then ";2\n".
    std::size_t Read(char *buffer, std::size_t size, std::string &reason) override
    {
        // Noted before any byte is handed over, and on the closing read that returns 0 as well:
        // three short pieces give four notes.
        if (m_seen)
            seenAtReads.push_back(m_seen());
        // Once the pieces are used up, each further call gives the same answer. The reason is
        // assigned even when empty, so a text left in the caller's string cannot pass for a
        // failure.
        if (m_next == m_pieces.size()) {
            reason = m_reason;
            return 0;
        }
        std::string &piece = m_pieces[m_next];
        const std::size_t count = std::min(size, piece.size());
        piece.copy(buffer, count);
        // The bytes handed over are cut off the front of the piece, so the next read goes on from
        // there. An empty piece, which is what Terminal holds by default, gives a read of 0 bytes
        // with the caller's reason left as it was.
        piece.erase(0, count);
        if (piece.empty())
            ++m_next;
        return count;
    }
    bool Interactive() const override { return m_interactive; }
    // Has to be called before the run, since reads made without a callback leave no note. The
    // callback runs inside Read, so whatever it captures by reference must still be alive then.
    void watch(std::function<std::string()> seen) { m_seen = std::move(seen); }
    // One entry for each Read made while a callback is set, in order; its size therefore also
    // counts the reads.
    std::vector<std::string> seenAtReads;

private:
    std::vector<std::string> m_pieces;
    // Index of the piece being handed out; equal to m_pieces.size() when nothing is left.
    std::size_t m_next = 0;
    std::string m_reason;
    bool m_interactive;
    std::function<std::string()> m_seen;
};

// Standard output: a buffer delivered on a flush, to a device that takes
// `room` bytes and fails after them.
class Device : public std::streambuf
{
public:
    // The default room is npos, a length no string reaches, so such a device takes everything. The
    // put area is the whole of m_buffer, and nothing reaches `delivered` until the buffer is full
    // or flushed.
    explicit Device(std::size_t room = std::string::npos) : m_room(room) { setp(m_buffer, m_buffer + sizeof m_buffer); }
    std::string delivered;

protected:
    // Called when the put area is full: sync empties it, and only then is there space for c. An
    // eof returned here is how the ostream above learns of the failed write and sets its badbit.
    int_type overflow(int_type c) override
    {
        if (sync() != 0)
            return traits_type::eof();
        // A call with eof asks only for the buffer to be emptied, so there is no character to
        // store.
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            sputc(traits_type::to_char_type(c));
        // Returning c itself would report a failure when c is eof; not_eof turns that one value
        // into another and leaves the rest alone.
        return traits_type::not_eof(c);
    }
    // Delivers as many of the buffered bytes as still fit and fails if some do not. With room 5
    // and a buffer starting "a;b;c;D", `delivered` becomes "a;b;c" and the result is -1.
    int sync() override
    {
        const std::string bytes(pbase(), pptr());
        // The put area is emptied before the outcome is known: bytes that do not fit are dropped,
        // not tried again, and bytes that did fit are not delivered twice by the next flush.
        setp(m_buffer, m_buffer + sizeof m_buffer);
        // The sizes are unsigned, so the inner min keeps the subtraction from wrapping round. With
        // room 1000, 990 bytes delivered and 60 waiting, fits is 10.
        const std::size_t fits = std::min(bytes.size(), m_room - std::min(m_room, delivered.size()));
        delivered += bytes.substr(0, fits);
        return fits == bytes.size() ? 0 : -1;
    }

private:
    std::size_t m_room;
    // Larger than the small tables of these tests, so their rows stay here, unseen in `delivered`,
    // until something flushes the stream.
    char m_buffer[4096];
};

// An ostream that owns its buffer, so that a Terminal can hold both as one member and the two live
// equally long.
class Output : public std::ostream
{
public:
    // The base class is constructed before the member device, so it starts with no buffer and gets
    // the device in the body. A stream with a null buffer has badbit set; rdbuf clears the state,
    // and without that call every write would fail.
    explicit Output(std::size_t room) : std::ostream(nullptr), device(room) { rdbuf(&device); }
    // Shows what the device has taken, not what still waits in its buffer: text written but not
    // flushed is missing here.
    std::string str() const { return device.delivered; }
    Device device;
};

// A terminal: the input given, what came out, the files written.
struct Terminal
{
    // Owned here and only lent to the run as a raw pointer, so a test may keep a reference to the
    // Pieces inside for as long as the Terminal lives.
    std::unique_ptr<cli::Input> in;
    Output out;
    std::ostringstream err;
    std::map<std::string, std::string> files; // written ones; read ones are the same map
    // A graph saved as PNG leaves only a note of its path and size, such as "g.png 278x431"; it
    // does not appear in `files`.
    std::vector<std::string> pngs;
    bool csvForWindows = false; // as quadratic.com into a file or a pipe

    // The whole input is one piece of a regular file, not interactive, and ends without a failure.
    explicit Terminal(std::string input = "", std::size_t room = std::string::npos)
        : in(std::make_unique<Pieces>(std::vector<std::string> { std::move(input) })), out(room)
    {
    }
    // For input cut into chosen pieces, marked as interactive or failing at its end. The caller
    // gives up ownership.
    Terminal(std::unique_ptr<cli::Input> input, std::size_t room = std::string::npos) : in(std::move(input)), out(room) {}

    // Runs the command line once against this Terminal and returns its status. The Environment is
    // built anew for each call, but out, err and files keep what earlier calls left, so a test
    // that compares whole streams needs a Terminal of its own for each run.
    int run(const std::vector<std::string> &arguments, cli::Language language = cli::Language::kRussian,
            const std::string &separator = ",")
    {
        cli::Environment e;
        e.separator = separator;
        e.language = language;
        // The streams are lent by address and the callbacks below capture this, so the Environment
        // must not outlive the Terminal; it is a local variable for that reason as well.
        e.in = in.get();
        e.out = &out;
        e.err = &err;
        e.csvForWindows = csvForWindows;
        e.openInput = [this](const std::string &path, std::string &reason) -> std::unique_ptr<cli::Input> {
            // The map is consulted before the special names below, so "/dev/throws" and
            // "/dev/eio.csv" act as described only when a test has put them into `files`;
            // otherwise they are simply missing files.
            const auto file = files.find(path);
            if (file == files.end()) {
                reason = "No such file or directory";
                return nullptr;
            }
            if (path == "/dev/throws") // a library's fault, as Boost's or the standard library's
                throw std::runtime_error("Unexpected content found while parsing character string.");
            // rfind with position 0 can match only at the start, so this asks whether the path
            // begins with "/dev/eio". The bytes stored under the path come first and the failure
            // after them.
            if (file->first.rfind("/dev/eio", 0) == 0) // a disk that fails after the file's first bytes
                return std::make_unique<Pieces>(std::vector<std::string> { file->second }, "Input/output error");
            return std::make_unique<Pieces>(std::vector<std::string> { file->second });
        };
        // A stream that has failed once stays failed, so flush reports here a write that went
        // wrong much earlier in the run, even if nothing is left to deliver now.
        e.finishOutput = [this](std::string &reason) {
            if (out.flush())
                return true;
            reason = "No space left on device";
            return false;
        };
        // Paths under "/nope/" play a folder that does not exist; a write to any other path
        // succeeds and replaces what was stored there, input files included.
        e.writeFile = [this](const std::string &path, const std::string &bytes, std::string &reason) {
            if (path.rfind("/nope/", 0) == 0) {
                reason = "No such file or directory";
                return false;
            }
            files[path] = bytes;
            return true;
        };
        // No picture is drawn: the test needs only the path and the size, whose fractions int()
        // drops.
        e.writePng = [this](const lesson::graph::Scene &scene, const std::string &path, std::string &) {
            pngs.push_back(path + " " + std::to_string(int(scene.width)) + "x" + std::to_string(int(scene.height)));
            return true;
        };
        // A short readable text takes the place of the image's bytes, so that a test can find the
        // graph on standard output by comparing strings.
        e.encodePng = [](const lesson::graph::Scene &scene, std::string &bytes, std::string &) {
            bytes = "PNG " + std::to_string(int(scene.width)) + "x" + std::to_string(int(scene.height));
            return true;
        };
        const int status = Run(arguments, e);
        // The decimal separator is set through a free function and so outlives the Environment. It
        // is put back to the point here so that a run with a comma does not change how later tests
        // read and print numbers; an exception out of Run would skip this line.
        solver::SetDecimalSeparator(".");
        return status;
    }
};

} // namespace

// Whatever escapes the program's own handling is an internal error with a
// status of its own, in the run's language: never an abort.
TEST(CommandLine, AnInternalErrorIsToldNeverAnAbort)
{
    for (const cli::Language language : { cli::Language::kRussian, cli::Language::kEnglish }) {
        Terminal terminal;
        // The content does not matter, but the entry must exist: openInput looks the path up
        // before it throws.
        terminal.files["/dev/throws"] = "";
        EXPECT_EQ(terminal.run({ "--batch", "/dev/throws" }, language), cli::kInternalError);
        EXPECT_EQ(terminal.err.str(), language == cli::Language::kRussian
                          ? "quadratic: внутренняя ошибка: Unexpected content found while parsing character string.\n"
                          : "quadratic: internal error: Unexpected content found while parsing character string.\n");
    }
    // The status is part of what scripts rely on, so its number is pinned here; the checks above
    // use the name and would follow a changed value.
    EXPECT_EQ(cli::kInternalError, 3);
}

// The order of the roots is part of what is checked: x1 takes the minus sign before the root of D.
// For 1, -3, 2 it is (3 - 1) / 2 = 1, and for -1, 0, 4 it is (0 - 4) / -2 = 2, so the larger root
// comes first when a is negative.
TEST(CommandLine, SolvePrintsWhatTheWindowShows)
{
    // Two cases rest on details of the numbers. A lone "," is read as 0, so 1, ",", -1 gives D = 0
    // + 4. With 0,2 and 0,01, which have no exact binary form, D is zero on paper but not in the
    // machine: it prints as 0,0000 and still gives two roots, both shown as -0,1000.
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        // The complete text of each stream, so an extra line anywhere fails the case; an empty
        // string means that the stream must stay silent.
        const char *out, *err;
    };
    // clang-format off
    const Case cases[] = {
        { { "--solve", "1", "-3", "2" },    0, "D = 1,0000\nСуществует 2 корня уравнения!\nx1 = 1,0000\nx2 = 2,0000\n", "" },
        { { "--solve", "-1", "0", "4" },    0, "D = 16,0000\nСуществует 2 корня уравнения!\nx1 = 2,0000\nx2 = -2,0000\n", "" },
        { { "--solve", "1", "2", "1" },     0, "D = 0,0000\nУравнение имеет 1 кратный корень!\nx  = -1,0000\n", "" }, // the window's two blanks
        { { "--solve", "1", "0", "1" },     0, "D = -4,0000\nУравнение не имеет корней!\n", "" },
        { { "--solve", "1", "0,2", "0,01" }, 0, "D = 0,0000\nСуществует 2 корня уравнения!\nx1 = -0,1000\nx2 = -0,1000\n", "" },
        { { "--solve", "1", ",", "-1" },    0, "D = 4,0000\nСуществует 2 корня уравнения!\nx1 = -1,0000\nx2 = 1,0000\n", "" },
        // A failure after D: D as the window shows it, then the error box's message.
        { { "--solve", "0", "1", "1" },     1, "D = 1,0000\n", "quadratic: Floating point division by zero.\n" },
        { { "--solve", "1", "1,5x", "1" },  1, "", "quadratic: '1,5x' is not a valid floating point value.\n" },
        { { "--solve", "1", "1e3000", "1" }, 1, "", "quadratic: Floating point overflow.\n" }, // b² beyond the format
        // An empty field names itself, as the window says it to a screen reader.
        { { "--solve", "1", "", "1" },      2, "", "quadratic: Не задан коэффициент b.\n" },
        { { "--solve", "", "2", "" },       2, "", "quadratic: Не заданы коэффициенты a и c.\n" },
        // The coefficients are taken as they stand; -- ends the options first.
        { { "--solve", "--", "-1", "0", "4" }, 0, "D = 16,0000\nСуществует 2 корня уравнения!\nx1 = 2,0000\nx2 = -2,0000\n", "" },
        { { "--separator", ".", "--solve", "1", "0.2", "0.01" }, 0, "D = 0.0000\nСуществует 2 корня уравнения!\nx1 = -0.1000\nx2 = -0.1000\n", "" },
        { { "--solve", "1", "0.2", "0.01" }, 1, "", "quadratic: '0.2' is not a valid floating point value.\n" }, // the locale's comma
    };
    // clang-format on
    for (const Case &c : cases) {
        // Each case gets a fresh Terminal, as both streams accumulate over runs.
        Terminal t;
        EXPECT_EQ(t.run(c.arguments), c.status) << c.arguments[1];
        EXPECT_EQ(t.out.str(), c.out) << c.arguments[1];
        EXPECT_EQ(t.err.str(), c.err) << c.arguments[1];
    }
}

// The steps follow the ordinary result after one blank line and do not replace it, which is why
// the output is checked first for its beginning and then for the headings inside it.
TEST(CommandLine, StepsAreTheWindowsLines)
{
    Terminal t;
    EXPECT_EQ(t.run({ "--solve", "1", "-3", "2", "--steps" }), 0);
    const std::string out = t.out.str();
    EXPECT_EQ(out.rfind("D = 1,0000\n", 0), 0u);
    EXPECT_NE(out.find("\n\nРешение\nx² − 3x + 2 = 0\n"), std::string::npos);
    EXPECT_NE(out.find("\nКак считает программа\n"), std::string::npos);
    Terminal failed; // the steps of a failed run too, as the window shows them
    // With a = 0 the run still fails with status 1; asking for the steps does not turn it into a
    // success. The option stands before --solve here and after it above, and both orders must
    // work.
    EXPECT_EQ(failed.run({ "--steps", "--solve", "0", "1", "1" }), 1);
    EXPECT_NE(failed.out.str().find("Поэтому появилось сообщение об ошибке"), std::string::npos);
}

// Both ways to give a value are used, "--svg g.svg" and "--png=g.png", and both graphs come from
// one run.
TEST(CommandLine, GraphFilesAtTheWindowsFirstSize)
{
    Terminal t;
    EXPECT_EQ(t.run({ "--solve", "1", "-3", "2", "--svg", "g.svg", "--png=g.png" }), 0);
    // An assertion that stops the test, because operator[] below would create a missing entry as
    // an empty file and hide what went wrong.
    ASSERT_TRUE(t.files.count("g.svg"));
    EXPECT_EQ(t.files["g.svg"].rfind("<?xml", 0), 0u);
    // The vertex of x² - 3x + 2: x = 3 / 2 = 1,5 and y = 2,25 - 4,5 + 2 = -0,25. The label has the
    // decimal comma of the run and the typographic minus, not the ASCII hyphen.
    EXPECT_NE(t.files["g.svg"].find("(1,5; −0,25)"), std::string::npos);
    EXPECT_EQ(t.pngs, std::vector<std::string> { "g.png 278x431" });
    Terminal nowhere;
    // The equation itself is solved here; the status is 1 because the graph could not be saved.
    EXPECT_EQ(nowhere.run({ "--solve", "1", "-3", "2", "--svg", "/nope/g.svg" }), 1);
    EXPECT_EQ(nowhere.err.str(), "quadratic: Не удалось сохранить график в файл «/nope/g.svg»: No such file or directory.\n");
    Terminal unsolved;
    EXPECT_EQ(unsolved.run({ "--solve", "x", "1", "1", "--svg", "g.svg" }), 1);
    // An equation that was not solved must leave no file at all, not even an empty one. count is
    // used because it does not create the entry it asks about.
    EXPECT_FALSE(unsolved.files.count("g.svg"));
}

// Every case runs in both languages, with the same status and nothing on standard output, so a
// script that reads the results cannot take a complaint for one of them.
TEST(CommandLine, UsageErrorsNameWhatWasWrong)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char *russian, *english; // the first line on standard error
    };
    // clang-format off
    const Case cases[] = {
        { { "--solve", "1", "2" },            "quadratic: --solve нужны три коэффициента: A B C", "quadratic: --solve needs three coefficients: A B C" },
        { { "--steps" },                      "quadratic: --steps, --svg и --png задаются только с --solve", "quadratic: --steps, --svg and --png need --solve" },
        { { "--batch", "--svg", "g.svg" },    "quadratic: --steps, --svg и --png задаются только с --solve", "quadratic: --steps, --svg and --png need --solve" },
        { { "--solve", "1", "2", "3", "--batch" }, "quadratic: --solve и --batch вместе не задаются", "quadratic: --solve and --batch cannot be given together" },
        { { "--frobnicate" },                 "quadratic: неизвестный параметр «--frobnicate»", "quadratic: unrecognized option '--frobnicate'" },
        { { "--separator", ";", "--batch" },  "quadratic: разделитель может быть только «,» или «.», а не «;»", "quadratic: the separator can only be \",\" or \".\", not \";\"" },
        { { "--png" },                        "quadratic: параметру --png нужно значение", "quadratic: option '--png' requires an argument" },
        { { "--solve", "1", "2", "3", "4" },  "quadratic: лишний аргумент «4»", "quadratic: extra operand '4'" },
        { { "--separator", "," },             "quadratic: не задано, что делать: --solve, --batch или --worksheet",
                                               "quadratic: nothing to do: give --solve, --batch or --worksheet" },
        { { "--solve", "--steps", "1", "-3", "2" }, "quadratic: --steps: ожидался коэффициент A; для текста, начинающегося с «--», поставьте -- перед коэффициентами",
                                              "quadratic: --steps: expected coefficient A; for a text beginning with '--', put -- before the coefficients" },
        { { "--solve", "1", "--svg=g.svg", "2", "3" }, "quadratic: --svg=g.svg: ожидался коэффициент B; для текста, начинающегося с «--», поставьте -- перед коэффициентами",
                                              "quadratic: --svg=g.svg: expected coefficient B; for a text beginning with '--', put -- before the coefficients" },
    };
    // clang-format on
    for (const Case &c : cases) {
        for (const auto language : { cli::Language::kRussian, cli::Language::kEnglish }) {
            Terminal t;
            EXPECT_EQ(t.run(c.arguments, language), cli::kUsageError) << c.russian;
            const std::string err = t.err.str();
            // Only the first line is compared; the pointer to --help on the second has its own
            // check in EveryMessageOnStandardErrorNamesTheProgram. If there were no line end, find
            // would give npos and substr the whole text.
            EXPECT_EQ(err.substr(0, err.find('\n')), language == cli::Language::kRussian ? c.russian : c.english);
            EXPECT_EQ(t.out.str(), "");
        }
    }
}

TEST(CommandLine, HelpAndVersionInTheLocalesLanguage)
{
    Terminal russian, english, version;
    EXPECT_EQ(russian.run({ "--help" }, cli::Language::kRussian), 0);
    EXPECT_EQ(russian.out.str().rfind("Использование: quadratic [ПАРАМЕТР]...\n", 0), 0u);
    EXPECT_EQ(english.run({ "--solve", "1", "2", "3", "--help" }, cli::Language::kEnglish), 0); // --help wins
    EXPECT_EQ(english.out.str().rfind("Usage: quadratic [OPTION]...\n", 0), 0u);
    // A new option has to be described in both languages, and this list is what reminds of it: add
    // the option here together with its help text.
    for (const char *option : { "--solve", "--steps", "--svg", "--png", "--batch", "--separator", "--output-separator",
                                "--header", "--no-header", "--bom", "--help", "--version" }) {
        for (const Terminal *help : { &russian, &english }) // "  --solve", or "  -h, --help"
            EXPECT_TRUE(help->out.str().find(std::string("  ") + option) != std::string::npos
                        || help->out.str().find(std::string(", ") + option) != std::string::npos)
                    << option;
    }
    Terminal shortHelp, shortVersion, batchFile;
    EXPECT_EQ(shortHelp.run({ "-h" }, cli::Language::kEnglish), 0);
    // The short form must give the very same text as --help; `english` was filled by a run that
    // also had a complete --solve.
    EXPECT_EQ(shortHelp.out.str(), english.out.str());
    EXPECT_EQ(shortVersion.run({ "-V" }), 0);
    EXPECT_EQ(shortVersion.out.str().rfind("quadratic (Квадратное уравнение) ", 0), 0u);
    batchFile.files["лист.csv"] = "1;-3;2\n";
    EXPECT_EQ(batchFile.run({ "--batch=лист.csv" }), 0);
    // find('\n') + 1 skips the table's header, and the next 7 characters, "1;-3;2;", are the three
    // coefficients copied from the file.
    EXPECT_EQ(batchFile.out.str().substr(batchFile.out.str().find('\n') + 1, 7), "1;-3;2;");
    EXPECT_EQ(version.run({ "--version" }, cli::Language::kEnglish), 0);
    EXPECT_EQ(version.out.str().rfind("quadratic (Квадратное уравнение) ", 0), 0u);
    // "ru_RU.UTF-8" selects Russian; the C locale and an empty name both fall back to English.
    EXPECT_EQ(cli::LanguageOf("ru_RU.UTF-8"), cli::Language::kRussian);
    EXPECT_EQ(cli::LanguageOf("C"), cli::Language::kEnglish);
    EXPECT_EQ(cli::LanguageOf(""), cli::Language::kEnglish);
}

// A worksheet of every kind of line. A row that fails keeps its message,
// the run goes on, and the status says that one failed.
TEST(CommandLine, BatchOfEveryKindOfLine)
{
    const std::string sheet = std::string("\xEF\xBB\xBF") // a byte-order mark before the first line
            + "1;-3;2\r\n"                                  // CR LF
            + "\n"                                          // blank
            + "# 7А, вариант 2\n"                           // a comment
            + "1;2;1\n"
            + "1;0;1\n"
            + "0;1;1\n"                                     // fails after D: D stays
            + "1;x;1\n"
            + "1;;1\n"
            + "1;2\n"                                       // two fields
            + "1;2;3;4\n"                                   // four
            + "1\n"                                         // one
            + "1" + std::string(20, ';') + "\n"             // 21
            + "1" + std::string(21, ';') + "\n"             // 22
            + std::string("1;\0;1\n", 6)                    // a NUL byte
            + "1;\xC3;1\n"                                  // not UTF-8
            + "1;\"q\";1\n"                                 // a text that needs quoting back
            + std::string(cli::kLongestLine + 10, '7') + "\n"
            + "2;0;-8";                                     // no line end at the end
    Terminal t(sheet);
    EXPECT_EQ(t.run({ "--batch" }), cli::kSomeFailed);
    // Errors of single rows belong in the table's last column, so standard error stays empty
    // although the status is kSomeFailed. Every row has the same eight columns: a malformed one
    // keeps at most its first three fields, as "1;2;3;4" keeps 1, 2 and 3, and missing ones are
    // left empty. A NUL or a broken byte is written as U+FFFD, which keeps the output well-formed
    // UTF-8.
    EXPECT_EQ(t.err.str(), "");
    // clang-format off
    EXPECT_EQ(t.out.str(),
        "a;b;c;D;вердикт;x1;x2;ошибка\n"
        "1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n"
        "1;2;1;0,0000;Уравнение имеет 1 кратный корень!;-1,0000;;\n"
        "1;0;1;-4,0000;Уравнение не имеет корней!;;;\n"
        "0;1;1;1,0000;;;;Floating point division by zero.\n"
        "1;x;1;;;;;'x' is not a valid floating point value.\n"
        "1;;1;;;;;Не задан коэффициент b.\n"
        "1;2;;;;;;\"Строка 9: 2 поля через «;», а нужно три: a;b;c.\"\n" // quoted: it holds the semicolon
        "1;2;3;;;;;\"Строка 10: 4 поля через «;», а нужно три: a;b;c.\"\n"
        "1;;;;;;;\"Строка 11: 1 поле через «;», а нужно три: a;b;c.\"\n"
        "1;;;;;;;\"Строка 12: 21 поле через «;», а нужно три: a;b;c.\"\n"
        "1;;;;;;;\"Строка 13: 22 поля через «;», а нужно три: a;b;c.\"\n"
        "1;\xEF\xBF\xBD;1;;;;;Строка 14: нулевой байт.\n"
        "1;\xEF\xBF\xBD;1;;;;;Строка 15: не в кодировке UTF-8.\n"
        "1;q;1;;;;;'q' is not a valid floating point value.\n" // unquoted
        + std::string(cli::kLongestField, '7') + ";;;;;;;Строка 17: длиннее 1 МБ.\n"
        "2;0;-8;64,0000;Существует 2 корня уравнения!;-2,0000;2,0000;\n");
    // clang-format on
    Terminal good("1;-3;2\n");
    // "-" names standard input, the same source as --batch without a file.
    EXPECT_EQ(good.run({ "--batch", "-" }), cli::kAllSolved);
}

TEST(CommandLine, BatchFromAFileOrNone)
{
    Terminal t;
    t.files["лист.csv"] = "1;-3;2\n";
    EXPECT_EQ(t.run({ "--batch", "лист.csv" }), 0);
    EXPECT_EQ(t.out.str(), "a;b;c;D;вердикт;x1;x2;ошибка\n1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n");
    Terminal missing;
    // A file that cannot be opened counts as a usage error, unlike a row that fails, and the table
    // is not begun: even its header must be missing from standard output.
    EXPECT_EQ(missing.run({ "--batch", "нет.csv" }), cli::kUsageError);
    EXPECT_EQ(missing.err.str(), "quadratic: не удалось прочитать файл «нет.csv»: No such file or directory\n");
    EXPECT_EQ(missing.out.str(), "");
}

// The separator of the table is the semicolon, so a decimal comma needs no quotes. A semicolon, a
// quote or a line end does, and a quote inside is doubled, as CSV readers expect.
TEST(CommandLine, CsvFieldQuotesOnlyWhatMust)
{
    EXPECT_EQ(cli::CsvField("1,0000"), "1,0000");
    EXPECT_EQ(cli::CsvField("a;b"), "\"a;b\"");
    EXPECT_EQ(cli::CsvField("say \"x\""), "\"say \"\"x\"\"\"");
    EXPECT_EQ(cli::CsvField("two\nlines"), "\"two\nlines\"");
}

// What a script sees when reading or writing fails: one message naming the
// file and the reason, its own status, and the rows before it whole.
TEST(CommandLine, ReadAndWriteFaults)
{
    // Header and row are whole lines with their line ends, so the expected outputs can be put
    // together from them.
    const std::string header = "a;b;c;D;вердикт;x1;x2;ошибка\n";
    const std::string row = "1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n";
    // Read faults end with status 2 and keep the rows already finished. In the case cut mid-line,
    // the pieces join to two complete lines and "1;2", and the failure follows: two rows are
    // written and the rest is dropped, since it could be the beginning of a longer line.
    struct Case
    {
        const char *what;
        std::vector<std::string> arguments;
        std::vector<std::string> input; // pieces of standard input
        const char *readReason; // after the pieces; "" for their end
        // Expected outputs of the write faults are simply the first `room` bytes: 5 leaves "a;b;c"
        // of the table's header, and 10 leaves "quadratic " of the version.
        std::size_t room; // bytes standard output takes
        cli::Language language;
        int status;
        std::string out, err;
    };
    const std::size_t all = std::string::npos;
    const auto ru = cli::Language::kRussian, en = cli::Language::kEnglish;
    // clang-format off
    const Case cases[] = {
        { "standard input a folder", { "--batch" }, {}, "Это каталог", all, ru, 2, header,
          "quadratic: не удалось дочитать стандартный ввод: Это каталог\n" },
        { "standard input closed", { "--batch", "-" }, {}, "Bad file descriptor", all, en, 2, header,
          "quadratic: error reading standard input: Bad file descriptor\n" },
        { "a failure mid-line: the line cut short gives no row", { "--batch" }, { "1;-3;2\n1;", "-3;2\n1;2" },
          "Input/output error", all, ru, 2, header + row + row,
          "quadratic: не удалось дочитать стандартный ввод: Input/output error\n" },
        { "a file failing after its first bytes", { "--batch", "/dev/eio.csv" }, {}, "", all, ru, 2, header + row,
          "quadratic: не удалось дочитать файл «/dev/eio.csv»: Input/output error\n" },
        { "the same in English", { "--batch", "/dev/eio.csv" }, {}, "", all, en, 2, header + row,
          "quadratic: error reading '/dev/eio.csv': Input/output error\n" },
        { "--help to a full disk", { "--help" }, {}, "", 0, ru, cli::kWriteError, "",
          "quadratic: ошибка записи: No space left on device\n" },
        { "--version, in English", { "--version" }, {}, "", 10, en, cli::kWriteError, "quadratic ",
          "quadratic: write error: No space left on device\n" },
        { "--solve", { "--solve", "1", "-3", "2" }, {}, "", 0, ru, cli::kWriteError, "",
          "quadratic: ошибка записи: No space left on device\n" },
        { "--solve that failed: the write error's status", { "--solve", "0", "1", "1" }, {}, "", 0, ru, cli::kWriteError, "",
          "quadratic: Floating point division by zero.\nquadratic: ошибка записи: No space left on device\n" },
        { "--batch", { "--batch" }, { "1;-3;2\n" }, "", 5, ru, cli::kWriteError, "a;b;c",
          "quadratic: ошибка записи: No space left on device\n" },
        { "a read and a write failing: both told, the write's status", { "--batch" }, { "1;-3;2\n" }, "Input/output error", 5, ru,
          cli::kWriteError, "a;b;c", "quadratic: не удалось дочитать стандартный ввод: Input/output error\n"
                                     "quadratic: ошибка записи: No space left on device\n" },
    };
    // clang-format on
    for (const Case &c : cases) {
        // The reason given to Pieces applies to standard input only; the file below fails with the
        // reason that Terminal gives it.
        Terminal t(std::make_unique<Pieces>(c.input, c.readReason), c.room);
        // One complete line and the start of another, so the cases can show that the first gives a
        // row and the second none. It is there in every case and matters only to those that open
        // it.
        t.files["/dev/eio.csv"] = "1;-3;2\n1;";
        EXPECT_EQ(t.run(c.arguments, c.language), c.status) << c.what;
        EXPECT_EQ(t.out.str(), c.out) << c.what;
        EXPECT_EQ(t.err.str(), c.err) << c.what;
    }
}

// Every message on standard error begins with the program's name and is in
// the run's language, whichever part of the program says it; the window's
// own texts (its error box's, its screen reader's) follow the name as the
// window words them. Only a usage error's second line, the pointer to
// --help, goes without it, as GNU tools write theirs.
TEST(CommandLine, EveryMessageOnStandardErrorNamesTheProgram)
{
    // The texts are compared whole, second lines included, so this table also fixes the order of
    // the messages when a run gives two, as an unsolved equation with --svg does.
    struct Case
    {
        std::vector<std::string> arguments;
        cli::Language language;
        std::size_t room; // bytes standard output takes
        std::string err;
    };
    const std::size_t all = std::string::npos;
    const auto ru = cli::Language::kRussian, en = cli::Language::kEnglish;
    // clang-format off
    const Case cases[] = {
        { { "--frobnicate" }, ru, all, "quadratic: неизвестный параметр «--frobnicate»\nПодробнее: quadratic --help\n" },
        { { "--frobnicate" }, en, all, "quadratic: unrecognized option '--frobnicate'\nTry 'quadratic --help' for more information.\n" },
        { { "--solve", "1", "", "1" }, en, all, "quadratic: Не задан коэффициент b.\n" },
        { { "--solve", "0", "1", "1" }, ru, all, "quadratic: Floating point division by zero.\n" },
        { { "--solve", "1", "-3", "2", "--svg", "/nope/g.svg" }, ru, all,
          "quadratic: Не удалось сохранить график в файл «/nope/g.svg»: No such file or directory.\n" },
        { { "--solve", "1", "-3", "2", "--svg", "/nope/g.svg" }, en, all,
          "quadratic: cannot save the graph to '/nope/g.svg': No such file or directory\n" },
        { { "--solve", "x", "1", "1", "--svg", "g.svg" }, en, all,
          "quadratic: 'x' is not a valid floating point value.\nquadratic: no graph: the equation was not solved\n" },
        { { "--batch", "нет.csv" }, ru, all, "quadratic: не удалось прочитать файл «нет.csv»: No such file or directory\n" },
        { { "--batch", "/dev/eio.csv" }, en, all, "quadratic: error reading '/dev/eio.csv': Input/output error\n" },
        { { "--batch", "/dev/throws" }, en, all,
          "quadratic: internal error: Unexpected content found while parsing character string.\n" },
        { { "--help" }, ru, 0, "quadratic: ошибка записи: No space left on device\n" },
        { { "--worksheet", "0" }, ru, all, "quadratic: --worksheet: число вариантов от 1 до 100\n" },
        { { "--worksheet", "0" }, en, all, "quadratic: --worksheet: the number of variants is 1 to 100\n" },
        { { "--worksheet", "1", "--tasks", "13" }, en, all, "quadratic: --tasks: the number of tasks is 1 to 12\n" },
        { { "--worksheet", "1", "--level", "x" }, en, all,
          "quadratic: --level: one of the levels integer, rational, irrational, none, incomplete, even, mixed\n" },
        { { "--worksheet", "1", "--format", "pdf" }, en, all, "quadratic: --format: html or text\n" },
        // Told once, with the system's reason, as any other output's failure.
        { { "--worksheet", "1" }, en, 100, "quadratic: write error: No space left on device\n" },
    };
    // clang-format on
    for (const Case &c : cases) {
        // Standard input is empty, so what the messages tell of comes from the arguments, the
        // files or the room for output.
        Terminal t("", c.room);
        t.files["/dev/eio.csv"] = "1;-3;2\n";
        t.files["/dev/throws"] = "";
        // The status is not looked at; other tests of this file cover it for most of these faults.
        t.run(c.arguments, c.language);
        EXPECT_EQ(t.err.str(), c.err) << c.arguments[0] << " " << c.arguments.back();
        // Checked line by line as well, so that a wrong line cannot slip in by being written into
        // the expected text too.
        std::istringstream lines(t.err.str());
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.rfind("quadratic: ", 0) == 0 || line == "Подробнее: quadratic --help"
                        || line == "Try 'quadratic --help' for more information.")
                    << line;
    }
}

// The lines the window's side and quadratic.com write with the same words.
TEST(CommandLine, MessagesOfTheWindowsSide)
{
    const auto ru = cli::Language::kRussian, en = cli::Language::kEnglish;
    // Message takes both wordings, picks the one of the language, and adds the program's name in
    // front and the line end behind; callers pass the bare text.
    EXPECT_EQ(cli::Message(ru, "ошибка записи", "write error"), "quadratic: ошибка записи\n");
    EXPECT_EQ(cli::Message(en, "ошибка записи", "write error"), "quadratic: write error\n");
    EXPECT_EQ(cli::NoDisplayMessage(ru), "quadratic: нет доступного дисплея: проверьте DISPLAY или WAYLAND_DISPLAY\n");
    EXPECT_EQ(cli::NoDisplayMessage(en), "quadratic: no usable display: check DISPLAY or WAYLAND_DISPLAY\n");

    // The language the C library would take for messages: LC_ALL over
    // LC_MESSAGES over LANG, an empty one not counted.
    struct Locale
    {
        const char *all, *messages, *lang;
        cli::Language language;
    };
    // In { "C", "", "ru_RU.UTF-8" } LC_ALL decides and the answer is English although LANG is
    // Russian; in { "", "ru_RU.UTF-8", "C" } LC_ALL is empty and so passed over, and LC_MESSAGES
    // decides.
    const Locale locales[] = {
        { "", "", "ru_RU.UTF-8", ru },     { "C", "", "ru_RU.UTF-8", en }, { "", "C.UTF-8", "ru_RU.UTF-8", en },
        { "", "ru_RU.UTF-8", "C", ru },    { "", "", "", en },             { "ru_UA.UTF-8", "", "", ru },
    };
    const auto set = [](const char *name, const char *value) {
#ifdef _WIN32
        // An empty value removes the variable here, while setenv below leaves it set but empty.
        // The test needs both to mean the same: the variable is not counted.
        _putenv_s(name, value);
#else
        // The 1 asks for an existing value to be replaced; with 0 the second row would still see
        // the first row's locale.
        setenv(name, value, 1);
#endif
    };
    // All three variables are set for each row, empty ones too, so no row depends on the one
    // before it.
    for (const Locale &l : locales) {
        set("LC_ALL", l.all);
        set("LC_MESSAGES", l.messages);
        set("LANG", l.lang);
        EXPECT_EQ(cli::MessagesLanguage(), l.language) << l.all << " " << l.messages << " " << l.lang;
    }
    // The environment belongs to the whole process, and the last row leaves LC_ALL Russian;
    // emptied here so that it does not reach the tests that follow.
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        set(name, "");
}

// --batch stops at the first failed write: a million lines to a full disk
// are not all computed.
TEST(CommandLine, BatchStopsAtTheFirstFailedWrite)
{
    auto lines = std::make_unique<Pieces>(std::vector<std::string>(1000000, "1;-3;2\n"));
    // Taken before the pointer is moved into the Terminal. Moving a unique_ptr does not move the
    // object it owns, so the reference stays good while t lives.
    Pieces &input = *lines;
    // What the callback returns is of no interest; one must be set because reads are noted, and so
    // can be counted, only with it.
    input.watch([] { return std::string(); });
    Terminal t(std::move(lines), 1000);
    EXPECT_EQ(t.run({ "--batch" }), cli::kWriteError);
    // A row is 83 bytes, so about 49 of them fill the device's buffer of 4096, and the first
    // delivery already exceeds the room of 1000. The limit leaves some freedom for buffering while
    // staying far below the million lines offered.
    EXPECT_LT(input.seenAtReads.size(), 1000u);
}

// A row as soon as its line is read from a terminal or a pipe; a regular
// file's rows are written a buffer at a time.
TEST(CommandLine, BatchAnswersEachLineOfATerminal)
{
    const std::string header = "a;b;c;D;вердикт;x1;x2;ошибка\n";
    const std::string first = "1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n";
    const std::string second = "1;2;1;0,0000;Уравнение имеет 1 кратный корень!;-1,0000;;\n";
    for (const bool interactive : { true, false }) {
        // Three pieces of one line each; the comment in the middle must neither give a row nor
        // hold back the one before it.
        auto typed = std::make_unique<Pieces>(std::vector<std::string> { "1;-3;2\n", "# a comment\n", "1;2;1\n" }, "",
                                              interactive);
        Pieces &input = *typed;
        Terminal t(std::move(typed));
        // Set only now because the callback captures t, which had to exist first. It sees
        // delivered bytes only, so a row that is written but not flushed does not count as an
        // answer.
        input.watch([&t] { return t.out.str(); });
        EXPECT_EQ(t.run({ "--batch" }), 0);
        // Four reads, the last being the end of input. Interactive: nothing before the first read,
        // the header and first row before the second, no change after the comment, and both rows
        // before the last. For a regular file, nothing has been delivered at any of the four; the
        // table arrives when the run ends.
        const std::vector<std::string> expected = interactive
                ? std::vector<std::string> { "", header + first, header + first, header + first + second }
                : std::vector<std::string> { "", "", "", "" };
        EXPECT_EQ(input.seenAtReads, expected) << interactive;
        EXPECT_EQ(t.out.str(), header + first + second);
    }
}

// However the input comes in pieces (a pipe's, a terminal's lines), the
// same rows: lines, CR LF, UTF-8 and the byte-order mark cut anywhere.
TEST(CommandLine, BatchTheSameWhateverThePieces)
{
    // The literal is split after the byte-order mark because a hexadecimal escape takes every hex
    // digit that follows: "\xBF1" would be read as one escape. The sheet has a comment, a blank
    // line, both line ends, a two-byte letter as a coefficient and no line end at the end.
    const std::string sheet = "\xEF\xBB\xBF" "1;-3;2\r\n\n# 7А\n1;2;1\r\n1;ж;1\n1;2\n2;0;-8";
    Terminal whole(sheet);
    // Status 1, since "1;ж;1" and "1;2" fail. The other runs are measured against this one, so
    // there is no point in going on if it is wrong.
    ASSERT_EQ(whole.run({ "--batch" }), 1);
    // Pieces of one byte cut everything that can be cut: the byte-order mark, each CR LF and each
    // two-byte letter. The longer sizes move the cuts to other places.
    for (std::size_t size = 1; size <= 7; ++size) {
        std::vector<std::string> pieces;
        for (std::size_t i = 0; i < sheet.size(); i += size)
            pieces.push_back(sheet.substr(i, size));
        // Even sizes run as a terminal and odd ones as a regular file, so the way rows are flushed
        // is shown to have no effect on their text.
        Terminal t(std::make_unique<Pieces>(pieces, "", size % 2 == 0));
        EXPECT_EQ(t.run({ "--batch" }), 1);
        EXPECT_EQ(t.out.str(), whole.out.str()) << size;
    }
}

TEST(CommandLine, RussianPluralAfterACount)
{
    // The last digit chooses the form, except that 11 to 14 take the third one in every hundred:
    // 21 and 101 go with "поле", but 11 and 111 with "полей", and 22 goes with "поля", but 12 and
    // 112 with "полей".
    const std::pair<unsigned long long, const char *> cases[] = {
        { 0, "полей" }, { 1, "поле" },   { 2, "поля" },    { 5, "полей" },   { 11, "полей" },
        { 21, "поле" }, { 22, "поля" },  { 25, "полей" },  { 101, "поле" },  { 111, "полей" },
        { 4, "поля" },  { 12, "полей" }, { 14, "полей" },  { 112, "полей" }, { 1000001, "поле" },
    };
    for (const auto &[count, form] : cases)
        EXPECT_EQ(cli::RussianPlural(count, "поле", "поля", "полей"), form) << count;
}

// Worksheets as spreadsheets write them: a header of their own, quoted
// fields, empty rows; and nothing copied that a spreadsheet would evaluate.
TEST(CommandLine, BatchReadsWorksheetsAsSpreadsheetsWriteThem)
{
    const std::string header = "a;b;c;D;вердикт;x1;x2;ошибка\n";
    // What follows the three coefficients 1, -3, 2 in a solved row, beginning with the semicolon
    // after c.
    const std::string solved = ";1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n";
    // A field that begins with =, +, @, a tab or a CR gets an apostrophe in front, and so does one
    // with a minus unless it is a number: "-x" becomes "'-x", but "-1" stays. The error message
    // quotes the field without the apostrophe. Names a;b;c count as a header only in the first
    // line that is neither blank nor a comment; after an equation they are coefficients that
    // cannot be read.
    struct Case
    {
        const char *what;
        // An empty `out` marks the one case whose expected text is built in the loop below.
        std::string sheet, out;
    };
    // clang-format off
    const Case cases[] = {
        { "LibreOffice's header", "a;b;c\n1;-3;2\n", header + "1;-3;2" + solved },
        { "a header in capitals, with «=», copied", "A=;B =;C\n1;-3;2\n", "A=;B =;C;D;вердикт;x1;x2;ошибка\n1;-3;2" + solved },
        { "a header after a comment and blanks", "# 7А\n\n a ; b ; c \n1;-3;2\n", " a ; b ; c ;D;вердикт;x1;x2;ошибка\n1;-3;2" + solved },
        { "a header's names later are an equation", "1;-3;2\na;b;c\n", header + "1;-3;2" + solved + "a;b;c;;;;;'a' is not a valid floating point value.\n" },
        { "quote all text cells", "3;\"-7\";\"2\"\n", header + "3;-7;2;25,0000;Существует 2 корня уравнения!;0,3333;2,0000;\n" },
        { "a quoted comma and a doubled quote", "\"1\";\"-3\";\"2\"\"\"\n", header + "1;-3;\"2\"\"\";;;;;\"'2\"\"' is not a valid floating point value.\"\n" },
        { "a quoted semicolon is no separator", "\"1;2\";3\n", header + "\"1;2\";3;;;;;;\"Строка 1: 2 поля через «;», а нужно три: a;b;c.\"\n" },
        { "an empty row, blanks, a comment after blanks", ";;\n   \n  # note\n\t\n ; ;\n1;-3;2\n", header + "1;-3;2" + solved },
        { "the line's number counts every line", "\n# x\n1;-3;2\n\n1;2\n", header + "1;-3;2" + solved + "1;2;;;;;;\"Строка 5: 2 поля через «;», а нужно три: a;b;c.\"\n" },
        { "a formula is made text", "=1+1;2;3\n", header + "'=1+1;2;3;;;;;'=1+1' is not a valid floating point value.\n" },
        { "every formula's first sign", "+x;@SUM(A1);-x\n", header + "'+x;'@SUM(A1);'-x;;;;;'+x' is not a valid floating point value.\n" },
        { "a tab and a CR", "\"\tx\";\"\rx\";1\n", header + "'\tx;\"'\rx\";1;;;;;'␉x' is not a valid floating point value.\n" },
        { "a malformed row's formula too", "=2;=3\n", header + "'=2;'=3;;;;;;\"Строка 1: 2 поля через «;», а нужно три: a;b;c.\"\n" },
        { "a negative number stays a number", "-1;0;4\n", header + "-1;0;4;16,0000;Существует 2 корня уравнения!;2,0000;-2,0000;\n" },
        { "a line of exactly 1 MiB with CR LF", std::string(cli::kLongestLine, '7') + "\r\n",
          header + std::string(cli::kLongestField, '7') + ";;;;;;;\"Строка 1: 1 поле через «;», а нужно три: a;b;c.\"\n" },
        { "one byte more", std::string(cli::kLongestLine + 1, '7') + "\r\n",
          header + std::string(cli::kLongestField, '7') + ";;;;;;;Строка 1: длиннее 1 МБ.\n" },
        { "a field cut to 1,000 characters, not bytes", std::string(1200, '\xD0') + ";1;1\n", "" },
        { "only a header", "a;b;c\n", header },
        { "its own table read back", header + "1;-3;2" + solved + "1;2;;;;;;\"Строка 5: 2 поля через «;», а нужно три: a;b;c.\"\n",
          header + "1;-3;2" + solved + "1;2;;;;;;Не задан коэффициент c.\n" }, // the row kept its a and b
    };
    // clang-format on
    for (const Case &c : cases) {
        Terminal t(c.sheet);
        // Only the table is checked here; solved and failing sheets are mixed, and their statuses
        // are covered by other tests.
        t.run({ "--batch" });
        if (c.out.empty()) { // the field's cut: at 1,000 well-formed characters
            const std::string out = t.out.str();
            // The first field of the first row: from the end of the header up to the next
            // semicolon.
            const std::string a = out.substr(header.size(), out.find(';', header.size()) - header.size());
            std::string replacements;
            // The byte 0xD0 begins a two-byte sequence, and here none is completed, so each of the
            // 1200 bytes becomes its own U+FFFD. The field is then cut to kLongestField of these,
            // three bytes each; a cut that counted bytes would leave far fewer.
            for (std::size_t i = 0; i < cli::kLongestField; ++i)
                replacements += "\xEF\xBF\xBD";
            EXPECT_EQ(a, replacements) << c.what;
            continue;
        }
        EXPECT_EQ(t.out.str(), c.out) << c.what;
    }
}

TEST(CommandLine, BatchOptionsForTheTable)
{
    // With a separator for the output, the coefficients copied from the input change too, but only
    // where they are numbers: 0,2 becomes 0.2, while "x,5" is copied as it was typed and quoted
    // that way in the message.
    struct Case
    {
        std::vector<std::string> arguments;
        std::string sheet, out;
    };
    const std::string row = "1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;\n";
    // clang-format off
    const Case cases[] = {
        { { "--batch" }, "1;-3;2\n", "a;b;c;D;вердикт;x1;x2;ошибка\n" + row },
        { { "--batch", "--header" }, "1;-3;2\n", "a;b;c;D;вердикт;x1;x2;ошибка\n" + row },
        { { "--batch", "--no-header" }, "1;-3;2\n", row },
        { { "--batch", "--no-header" }, "a;b;c\n1;-3;2\n", row }, // the input's header left out too
        { { "--no-header", "--header", "--batch" }, "1;-3;2\n", "a;b;c;D;вердикт;x1;x2;ошибка\n" + row }, // the last wins
        { { "--batch", "--bom", "--no-header" }, "1;-3;2\n", "\xEF\xBB\xBF" + row },
        { { "--batch", "--output-separator", ".", "--no-header" }, "1;0,2;0,01\n2;x,5;1\n",
          "1;0.2;0.01;0.0000;Существует 2 корня уравнения!;-0.1000;-0.1000;\n2;x,5;1;;;;;'x,5' is not a valid floating point value.\n" },
        { { "--batch", "--output-separator=,", "--separator", ".", "--no-header" }, "1;0.2;0.01\n",
          "1;0,2;0,01;0,0000;Существует 2 корня уравнения!;-0,1000;-0,1000;\n" },
    };
    // clang-format on
    for (const Case &c : cases) {
        Terminal t(c.sheet);
        // The expected status is read off the sheet: the only one with a failing row is the one
        // that contains an "x". A new case with another kind of error would need this condition
        // changed.
        EXPECT_EQ(t.run(c.arguments), c.sheet.find('x') == std::string::npos ? 0 : 1) << c.arguments[1];
        EXPECT_EQ(t.out.str(), c.out) << c.arguments[1];
    }
    // Options that shape the table are refused with --solve, and the output separator may be no
    // other than the two decimal ones; a semicolon would clash with the table's own.
    for (const std::vector<std::string> &wrong : { std::vector<std::string> { "--solve", "1", "2", "3", "--bom" },
                                                    { "--batch", "--output-separator", ";" } }) {
        Terminal t;
        EXPECT_EQ(t.run(wrong), cli::kUsageError) << wrong.back();
    }
}

// A table for Excel and Notepad from quadratic.com into a file or a pipe;
// the tools of Linux get UTF-8 with LF unless they ask for the others.
TEST(CommandLine, BatchTablesByteOrderMarkAndLineEnds)
{
    struct Case
    {
        // Copied into the Environment as csvForWindows; it chooses only the defaults, and each can
        // be overruled by an option.
        bool windows;
        std::vector<std::string> arguments;
        std::string out;
    };
    // Despite its name, `failed` is a row that was solved: it has no real roots and its error
    // column is empty. ",5" is read as 0,5 and "5," as 5, so D = 0,25 - 4 · 0,25 · 5 = -4,75, and
    // the three texts are copied as typed.
    const std::string header = "a;b;c;D;вердикт;x1;x2;ошибка", row = "1;-3;2;1,0000;Существует 2 корня уравнения!;1,0000;2,0000;",
                      failed = "0,25;,5;5,;-4,7500;Уравнение не имеет корней!;;;", bom = "\xEF\xBB\xBF";
    // clang-format off
    const Case cases[] = {
        { true,  { "--batch" },                     bom + header + "\r\n" + row + "\r\n" + failed + "\r\n" },
        { true,  { "--batch", "--no-bom" },         header + "\r\n" + row + "\r\n" + failed + "\r\n" },
        { true,  { "--batch", "--lf" },             bom + header + "\n" + row + "\n" + failed + "\n" },
        { true,  { "--batch", "--no-bom", "--lf" }, header + "\n" + row + "\n" + failed + "\n" },
        { true,  { "--batch", "--lf", "--crlf" },   bom + header + "\r\n" + row + "\r\n" + failed + "\r\n" }, // the last wins
        { false, { "--batch" },                     header + "\n" + row + "\n" + failed + "\n" },
        { false, { "--batch", "--crlf" },           header + "\r\n" + row + "\r\n" + failed + "\r\n" },
        { false, { "--batch", "--bom", "--crlf" },  bom + header + "\r\n" + row + "\r\n" + failed + "\r\n" },
        { false, { "--batch", "--bom", "--no-bom" }, header + "\n" + row + "\n" + failed + "\n" },
    };
    // clang-format on
    for (const Case &c : cases) {
        // The input mixes CR LF and LF on purpose: the line ends of the table must come from the
        // defaults and options alone.
        Terminal t("1;-3;2\r\n0,25;,5;5,\n");
        // Must be set before run, which copies it into the Environment.
        t.csvForWindows = c.windows;
        t.run(c.arguments);
        std::string arguments;
        for (const std::string &argument : c.arguments)
            arguments += argument + " ";
        EXPECT_EQ(t.out.str(), c.out) << c.windows << " " << arguments;
    }
    // These belong to the table of --batch, so with --solve they are a usage error and not
    // silently ignored.
    for (const char *option : { "--no-bom", "--crlf", "--lf" }) {
        Terminal t;
        EXPECT_EQ(t.run({ "--solve", "1", "-3", "2", option }), cli::kUsageError) << option;
    }
}

// A long option may be shortened as far as it stays unique: "--sol" can only be --solve, and
// "--no-h" only --no-header, but "--s" begins five options and is refused with all of them listed.
// When a graph goes to standard output, the texts of --solve are left out so that the picture can
// be piped on, and hence only one graph can go there.
TEST(CommandLine, GnuConventions)
{
    struct Case
    {
        std::vector<std::string> arguments;
        cli::Language language;
        int status;
        // Standard output is compared only as far as outStart reaches, so an empty one checks
        // nothing there; err is compared whole.
        std::string outStart, err;
    };
    const auto ru = cli::Language::kRussian, en = cli::Language::kEnglish;
    // clang-format off
    const Case cases[] = {
        { { "--vers" }, en, 0, "quadratic (Квадратное уравнение) ", "" },
        { { "--hel" }, en, 0, "Usage: quadratic [OPTION]...", "" },
        { { "--sol", "1", "-3", "2" }, ru, 0, "D = 1,0000\n", "" },
        { { "--sep=.", "--solve", "1", "0.2", "0.01" }, ru, 0, "D = 0.0000\n", "" },
        { { "--ba", "--no-h" }, ru, 0, "", "" }, // --batch, --no-header: an empty table
        { { "--s" }, en, 2, "", "quadratic: option '--s' is ambiguous; possibilities: '--solve' '--steps' '--svg' '--separator' '--seed'\n"
                                "Try 'quadratic --help' for more information.\n" },
        { { "--s" }, ru, 2, "", "quadratic: параметр «--s» неоднозначен; подходят: --solve, --steps, --svg, --separator, --seed\n"
                                "Подробнее: quadratic --help\n" },
        { { "--solve", "1", "-3", "2", "--svg", "-" }, ru, 0, "<?xml", "" }, // the graph alone on standard output
        { { "--solve", "1", "-3", "2", "--png=-" }, ru, 0, "PNG 278x431", "" },
        { { "--solve", "1", "-3", "2", "--png", "-", "--svg", "-" }, en, 2, "",
          "quadratic: only one graph can go to standard output: --svg - or --png -\nTry 'quadratic --help' for more information.\n" },
        { { "--solve", "x", "1", "1", "--svg", "-" }, ru, 1, "", "quadratic: 'x' is not a valid floating point value.\nquadratic: нет графика: уравнение не решено\n" },
        { { "--solve", "1", "-3", "2", "--svg", "/nope/g.svg" }, en, 1, "D = 1,0000\n",
          "quadratic: cannot save the graph to '/nope/g.svg': No such file or directory\n" },
        { { "--version" }, ru, 0, "quadratic (Квадратное уравнение) ", "" },
    };
    // clang-format on
    for (const Case &c : cases) {
        Terminal t;
        EXPECT_EQ(t.run(c.arguments, c.language), c.status) << c.arguments[0];
        EXPECT_EQ(t.out.str().substr(0, c.outStart.size()), c.outStart) << c.arguments[0];
        EXPECT_EQ(t.err.str(), c.err) << c.arguments[0];
    }
    // The table above sees only the beginning of the picture, so the rest of it is searched here.
    Terminal svg;
    svg.run({ "--solve", "1", "-3", "2", "--svg", "-" });
    EXPECT_EQ(svg.out.str().find("D = "), std::string::npos); // no texts before or after the picture
    EXPECT_NE(svg.out.str().find("(1,5; −0,25)"), std::string::npos);
    for (const auto language : { ru, en }) {
        Terminal version, help;
        version.run({ "--version" }, language);
        EXPECT_NE(version.out.str().find("\nCopyright © 2026 The Quadratic developers.\n"), std::string::npos);
        help.run({ "--help" }, language);
        EXPECT_NE(help.out.str().find("<maintainers@quadratic.invalid>"), std::string::npos);
    }
}

TEST(CommandLine, OnlyUtf8OrAsciiLocales)
{
    // An empty answer means that the character set is accepted; otherwise the answer is the
    // message itself, without a line end.
    EXPECT_EQ(cli::CharacterSetRefusal("UTF-8"), "");
    EXPECT_EQ(cli::CharacterSetRefusal("ANSI_X3.4-1968"), ""); // the C locale
    EXPECT_EQ(cli::CharacterSetRefusal("KOI8-R"),
              "quadratic: the locale's character set KOI8-R is not supported; use a UTF-8 locale, such as ru_RU.UTF-8");
    EXPECT_EQ(cli::CharacterSetRefusal("ISO-8859-5"),
              "quadratic: the locale's character set ISO-8859-5 is not supported; use a UTF-8 locale, such as ru_RU.UTF-8");
    // A terminal with such a character set could not show anything beyond ASCII properly, so the
    // message must hold nothing else, even when the name passed in has a byte like 0xC0.
    for (const char c : cli::CharacterSetRefusal("CP1251\xC0"))
        EXPECT_LT(static_cast<unsigned char>(c), 128u);
}

// --worksheet through the command line: the sheet RunWorksheet writes, to
// standard output or through the program's file saving; its options checked.
TEST(CommandLine, WorksheetOptions)
{
    // The sheet is first written by calling RunWorksheet directly, then by two command lines with
    // the same options. The seed is fixed, so all three must agree to the byte.
    std::ostringstream direct, ignored;
    cli::WorksheetOptions expected;
    expected.variants = 2;
    expected.tasks = 3;
    expected.seed = 7;
    expected.format = "text";
    // Stops the test on failure, because `direct` is what the runs below are compared with.
    ASSERT_EQ(cli::RunWorksheet(expected, direct, ignored), 0);

    Terminal terminal;
    EXPECT_EQ(terminal.run({ "--worksheet", "2", "--tasks=3", "--seed", "7", "--format", "text" }), 0);
    EXPECT_EQ(terminal.out.str(), direct.str());
    Terminal toFile;
    // The same options with the two spellings, a space and "=", swapped round, so that each is
    // tried in both.
    EXPECT_EQ(toFile.run({ "--worksheet=2", "--tasks", "3", "--seed=7", "--format=text", "-o", "sheet.txt" }), 0);
    EXPECT_EQ(toFile.files["sheet.txt"], direct.str());
    // With -o the sheet goes into the file alone.
    EXPECT_EQ(toFile.out.str(), "");

    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    // The statuses are written as numbers here: 2 for options that are wrong or do not go
    // together, 4 for a sheet that could not be saved.
    const Case cases[] = {
        { { "--worksheet", "x" }, 2, "quadratic: --worksheet: ожидалось целое число, а не «x»\n" },
        { { "--worksheet", "2", "--seed", "-1" }, 2, "quadratic: --seed: ожидалось целое число, а не «-1»\n" },
        { { "--tasks", "3" }, 2,
          "quadratic: --tasks, --level, --seed, --graphs, --output и --format задаются только с --worksheet\n" },
        { { "--worksheet", "2", "--solve", "1", "2", "3" }, 2, "quadratic: --worksheet задаётся без --solve и --batch\n" },
        { { "--worksheet", "2", "-o", "/nope/sheet.html" }, 4,
          "quadratic: не удалось записать файл «/nope/sheet.html»: No such file or directory\n" },
    };
    for (const Case &c : cases) {
        Terminal t;
        EXPECT_EQ(t.run(c.arguments), c.status) << c.arguments[0];
        // Compared only over the length of the expected message, as a usage error may be followed
        // by the line that points to --help.
        EXPECT_EQ(t.err.str().substr(0, c.message.size()), c.message);
    }
}
