// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/command_line.h"

#include "cli/batch.h"
#include "cli/outcome.h"
#include "cli/worksheet.h"

#include "forms/solution_window.h"
#include "lesson/lesson.h"

#include "solver/decimal_separator.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#ifndef QUADRATIC_VERSION
// The fallback for a build that passes no version. A build's own definition must be a string
// literal, quotes included, since versionText() makes a std::string of it.
#define QUADRATIC_VERSION "unknown"
#endif
// Where bugs are reported, and the project's home page (none when empty).
#ifndef QUADRATIC_BUGS
#define QUADRATIC_BUGS "maintainers@quadratic.invalid"
#endif
#ifndef QUADRATIC_HOME_PAGE
#define QUADRATIC_HOME_PAGE ""
#endif

namespace cli {

namespace {

// What parse() gathers from the arguments and act() then carries out. The fields only record what
// was given; whether they make sense together is checked after the last argument, so the order of
// the options on the command line rarely matters.
struct Options
{
    bool help = false, version = false, solve = false, steps = false, batch = false;
    // Three states each: not given, switched on, switched off. The empty state lets batch() fall
    // back on the platform's default, and lets parse() notice that one was given without --batch,
    // even in its negative form such as --no-bom.
    std::optional<bool> header, bom, crlf;
    // A, B and C in that order, as unparsed texts. parse() stops adding at three, and solve()
    // indexes 0 to 2 without checking, relying on parse() having refused a shorter list.
    std::vector<std::string> coefficients;
    // An empty optional means the option was not given, which differs from an empty text: "--svg="
    // stores a present, empty path. For the file names "-" stands for standard input or standard
    // output.
    std::optional<std::string> batchFile, svg, png, separator, outputSeparator;
    // --worksheet N and its own options, as texts until they are checked
    std::optional<std::string> worksheet, tasks, level, seed, output, format;
    bool graphs = false;
};

// A usage error, in the environment's language.
struct Usage
{
    // Both languages are filled in at once because parse() is given no Environment and so cannot
    // know which one will be shown; tellUsage() chooses.
    std::string russian, english;
};

// The line brings its own line end, so that helpText() can append the result unconditionally and
// gain no blank line when there is no page to name.
std::string homePageLine(const std::string &label)
{
    const std::string page = QUADRATIC_HOME_PAGE;
    return page.empty() ? "" : label + ": <" + page + ">\n";
}

// QUADRATIC_BUGS is joined to its neighbours as adjacent string literals, so a definition that is
// not a literal would not compile here. The two texts name the same options as kLongOptions: a new
// option needs a line in both, an entry in that list and a branch in parse().
std::string helpText(Language language)
{
    // Russian is the one language tested for; whatever else the environment holds gets the English
    // text below.
    if (language == Language::kRussian)
        return "Использование: quadratic [ПАРАМЕТР]...\n"
               "Решает квадратное уравнение ax² + bx + c = 0, как окно программы: те же\n"
               "тексты и цифры, 80-битная арифметика. Без параметров открывает окно.\n"
               "\n"
               "  --solve A B C     решить уравнение и вывести то, что окно покажет после\n"
               "                    «Вычислить»; A, B и C берутся как есть, и с минусом\n"
               "  --steps           с --solve: и решение из окна «Решение и график»\n"
               "  --svg ФАЙЛ        с --solve: записать график в ФАЙЛ (SVG)\n"
               "  --png ФАЙЛ        с --solve: записать график в ФАЙЛ (PNG); с «-» вместо\n"
               "                    ФАЙЛА график идёт на стандартный вывод, один, без текстов\n"
               "  --batch [ФАЙЛ]    решить уравнения из ФАЙЛА (без него или «-» — со\n"
               "                    стандартного ввода), «a;b;c» в строке, и вывести\n"
               "                    таблицу CSV: a;b;c;D;вердикт;x1;x2;ошибка\n"
               "  --separator ЗНАК  десятичный разделитель, «,» или «.»; иначе — из локали\n"
               "  --output-separator ЗНАК\n"
               "                    с --batch: десятичный разделитель в таблице, если\n"
               "                    он не такой, как на вводе\n"
               "  --header          с --batch: строка заголовка первой (так и без него)\n"
               "  --no-header       с --batch: без строки заголовка\n"
               "  --bom, --no-bom   с --batch: метка порядка байтов UTF-8 в начале (её\n"
               "                    ждёт Excel, чтобы прочитать кириллицу) или без неё\n"
               "  --crlf, --lf      с --batch: строки кончаются CR LF или LF\n"
               "                    (в Windows в файл или канал — с меткой и CR LF, иначе\n"
               "                    без метки и с LF)\n"
               "  --worksheet N     N вариантов самостоятельной работы с ответами (HTML для\n"
               "                    печати на A4, по варианту на странице)\n"
               "  --tasks K         с --worksheet: K уравнений в варианте (по умолчанию 10)\n"
               "  --level УРОВЕНЬ   с --worksheet: integer, rational, irrational, none,\n"
               "                    incomplete, even или mixed (по умолчанию)\n"
               "  --seed S          с --worksheet: тот же S — те же варианты везде\n"
               "  --graphs          с --worksheet: графики в ответах\n"
               "  --format ВИД      с --worksheet: html (по умолчанию) или text\n"
               "  -o, --output ФАЙЛ с --worksheet: записать в ФАЙЛ, а не на стандартный вывод\n"
               "  -h, --help        показать эту справку и выйти\n"
               "  -V, --version     показать версию и выйти\n"
               "  --                конец параметров\n"
               "\n"
               "Длинные параметры можно сокращать, пока они однозначны (--vers), а значение\n"
               "давать и через «=» (--batch=ФАЙЛ).\n"
               "\n"
               "Код возврата: 0 — всё решено, 1 — уравнение не решено, 2 — ошибка в\n"
               "параметрах или при чтении, 3 — внутренняя ошибка программы, 4 — ошибка\n"
               "записи.\n"
               "\n"
               "Об ошибках сообщайте по адресу <" QUADRATIC_BUGS ">.\n"
               + homePageLine("Домашняя страница программы");
    return "Usage: quadratic [OPTION]...\n"
           "Solves the quadratic equation ax² + bx + c = 0 as the program's window does:\n"
           "the same texts (in Russian) and digits, in 80-bit arithmetic. Without options\n"
           "it opens the window.\n"
           "\n"
           "  --solve A B C     solve one equation and print what the window shows after\n"
           "                    Compute; A, B and C are taken as they stand, minus too\n"
           "  --steps           with --solve: also the steps of «Решение и график»\n"
           "  --svg FILE        with --solve: write the graph to FILE as SVG\n"
           "  --png FILE        with --solve: write the graph to FILE as PNG; with - for\n"
           "                    FILE, the graph alone goes to standard output\n"
           "  --batch [FILE]    solve the equations in FILE (standard input without it or\n"
           "                    with -), one \"a;b;c\" a line, and print a CSV table:\n"
           "                    a;b;c;D;вердикт;x1;x2;ошибка\n"
           "  --separator SIGN  the decimal separator, \",\" or \".\"; else the locale's\n"
           "  --output-separator SIGN\n"
           "                    with --batch: the table's decimal separator, when it is\n"
           "                    not the input's\n"
           "  --header          with --batch: the header row first (the default)\n"
           "  --no-header       with --batch: no header row\n"
           "  --bom, --no-bom   with --batch: a UTF-8 byte-order mark first (Excel needs\n"
           "                    one to read Cyrillic), or none\n"
           "  --crlf, --lf      with --batch: lines ending in CR LF, or in LF (on Windows\n"
           "                    into a file or a pipe the mark and CR LF are the default,\n"
           "                    elsewhere no mark and LF)\n"
           "  --worksheet N     N variants of a test with an answer key (HTML to print on\n"
           "                    A4, a variant a page)\n"
           "  --tasks K         with --worksheet: K equations a variant (default 10)\n"
           "  --level LEVEL     with --worksheet: integer, rational, irrational, none,\n"
           "                    incomplete, even or mixed (the default)\n"
           "  --seed S          with --worksheet: the same S, the same variants anywhere\n"
           "  --graphs          with --worksheet: graphs in the key\n"
           "  --format KIND     with --worksheet: html (the default) or text\n"
           "  -o, --output FILE with --worksheet: write to FILE, not standard output\n"
           "  -h, --help        show this help and exit\n"
           "  -V, --version     show the version and exit\n"
           "  --                end of the options\n"
           "\n"
           "Long options may be abbreviated while unambiguous (--vers), and a value may\n"
           "follow \"=\" (--batch=FILE).\n"
           "\n"
           "Exit status: 0 if everything was solved, 1 if an equation was not, 2 for a\n"
           "usage or read error, 3 for an internal error of the program, 4 for a write\n"
           "error.\n"
           "\n"
           "Report bugs to: <" QUADRATIC_BUGS ">\n"
           + homePageLine("Home page");
}

// The first line is the same in both languages, so a script can read the version from it under any
// locale.
std::string versionText(Language language)
{
    const std::string version = QUADRATIC_VERSION;
    if (language == Language::kRussian)
        return "quadratic (Квадратное уравнение) " + version + "\n"
               "Copyright © 2026 The Quadratic developers.\n"
               "Лицензия MIT: <https://opensource.org/licenses/MIT>.\n"
               "Это свободная программа: её можно изменять и распространять.\n";
    return "quadratic (Квадратное уравнение) " + version + "\n"
           "Copyright © 2026 The Quadratic developers.\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n";
}

// "--svg=FILE" or "--svg FILE"; the value, or nothing when it is missing.
std::optional<std::string> valueOf(const std::string &option, const std::string &argument,
                                   const std::vector<std::string> &arguments, std::size_t &i)
{
    // The length is compared first so that the index stays inside the text. "--svg=a.svg" has '='
    // at position 5, the length of "--svg", and yields "a.svg"; "--svg=" yields an empty text,
    // which counts as a value.
    if (argument.size() > option.size() && argument[option.size()] == '=')
        return argument.substr(option.size() + 1);
    // Advancing i, which is parse()'s own loop counter, consumes the next argument so that the
    // loop does not meet it again as an operand. It is taken whatever it begins with, which is
    // what lets "-" be given as a file.
    if (i + 1 < arguments.size())
        return arguments[++i];
    // The option was the last argument and had no "=": the caller turns this into a usage error.
    return std::nullopt;
}

// The "=" is part of the prefix looked for, so that an option which begins another one does not
// claim it: "--output-separator=," does not start with "--output=".
bool is(const std::string &argument, const std::string &option)
{
    return argument == option || argument.rfind(option + "=", 0) == 0;
}

// The names that abbreviations are matched against, and the order in which an ambiguous one's
// candidates are listed. An option missing here would still work when written in full if parse()
// knows it, but could not be shortened.
const std::vector<std::string> kLongOptions { "--solve", "--steps", "--svg", "--png", "--batch", "--separator",
                                              "--output-separator", "--header", "--no-header", "--bom", "--no-bom",
                                              "--crlf", "--lf", "--help",
                                              "--version", "--worksheet", "--tasks", "--level", "--seed",
                                              "--graphs", "--output", "--format" };

// A long option as given, or abbreviated as far as it stays unambiguous:
// "--vers" -> "--version", "--sep=." -> "--separator=.". An unknown one is
// left as it is, for the caller to name.
std::optional<Usage> expanded(std::string &argument)
{
    // Only the part before the first "=" is matched; without one, find() gives npos and substr()
    // takes the whole argument.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    std::vector<std::string> matches;
    for (const std::string &option : kLongOptions) {
        // An exact name wins at once, whatever longer names begin with it. "--output" needs this:
        // the loop has already collected "--output-separator" as a match by then, and without the
        // early return the plain option would be called ambiguous.
        if (option == name)
            return std::nullopt;
        if (option.rfind(name, 0) == 0)
            matches.push_back(option);
    }
    // The text from "=" on is put back unchanged: "--sep=." has its "=" at 5, matches
    // "--separator" alone, and becomes "--separator" plus "=.". The argument is rewritten in
    // place, so parse() compares full names from here on.
    if (matches.size() == 1)
        argument = matches[0] + (equals == std::string::npos ? "" : argument.substr(equals));
    if (matches.size() <= 1)
        return std::nullopt;
    // Two or more candidates. "--he" fits both "--header" and "--help", so the English message
    // ends in " '--header' '--help'" and the Russian one lists them with a comma between.
    std::string russian, english;
    for (const std::string &match : matches) {
        russian += (russian.empty() ? "" : ", ") + match;
        english += " '" + match + "'";
    }
    return Usage { "параметр «" + name + "» неоднозначен; подходят: " + russian,
                   "option '" + name + "' is ambiguous; possibilities:" + english };
}

// Goes through the arguments once, then checks the combinations. Nothing returned means success;
// on a usage error the options may be partly filled and must not be used. The first error found is
// the one reported.
std::optional<Usage> parse(const std::vector<std::string> &arguments, Options &options)
{
    // Set by "--", after which arguments are operands or coefficients even when they begin with a
    // minus.
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A copy, because expanded() may rewrite it while the caller's list is const.
        std::string argument = arguments[i];
        // The coefficients after --solve are taken as they stand: "-3" is a
        // number there, not an option.
        if (options.solve && options.coefficients.size() < 3 && (optionsEnded || argument != "--")) {
            // An option in a coefficient's place was forgotten, not meant.
            if (!optionsEnded && argument.rfind("--", 0) == 0) {
                // The number of coefficients already taken is the index of the missing one: after
                // "--solve 1 --steps" it is 1, so the message asks for B. The condition above
                // keeps it below 3, inside "ABC".
                const std::string name(1, "ABC"[options.coefficients.size()]);
                return Usage { argument + ": ожидался коэффициент " + name
                                       + "; для текста, начинающегося с «--», поставьте -- перед коэффициентами",
                               argument + ": expected coefficient " + name
                                       + "; for a text beginning with '--', put -- before the coefficients" };
            }
            // Pushed before any option is looked at, so "-3" and "-h" land here alike. "--" itself
            // does not, the first time: it falls through to end the options, after which even a
            // text starting with "--" is accepted as a coefficient.
            options.coefficients.push_back(argument);
            continue;
        }
        // Longer than two characters, so that a bare "--" is not treated as an abbreviation of
        // every long option.
        if (!optionsEnded && argument.size() > 2 && argument.rfind("--", 0) == 0)
            if (std::optional<Usage> ambiguous = expanded(argument))
                return ambiguous;
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            // The file of --batch is an operand, not a value taken by valueOf(), because it may be
            // left out. It need not follow directly: in "--batch --bom in.csv" the name is still
            // picked up. An operand standing before --batch, or a second one, is refused as extra.
            if (options.batch && !options.batchFile) {
                options.batchFile = argument;
                continue;
            }
            return Usage { "лишний аргумент «" + argument + "»", "extra operand '" + argument + "'" };
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version" || argument == "-V") {
            options.version = true;
        } else if (argument == "--solve") {
            // From the next argument on, the test at the top of the loop claims three arguments as
            // coefficients, so an option for --solve has to come before it or after C.
            options.solve = true;
        } else if (argument == "--steps") {
            options.steps = true;
        } else if (argument == "--batch") {
            options.batch = true;
        } else if (argument.rfind("--batch=", 0) == 0) {
            options.batch = true;
            // Fills batchFile even when nothing follows the "=", so a later operand is then extra.
            // Being neither absent nor "-", such an empty name goes to openInput() rather than to
            // standard input.
            options.batchFile = argument.substr(std::string("--batch=").size());
        } else if (argument == "--header" || argument == "--no-header") {
            // Both spellings write the same field, so the later of "--header --no-header" wins;
            // the byte-order mark and line-end pairs below work the same way.
            options.header = argument == "--header";
        } else if (argument == "--bom" || argument == "--no-bom") {
            options.bom = argument == "--bom";
        } else if (argument == "--crlf" || argument == "--lf") {
            options.crlf = argument == "--crlf";
        } else if (argument == "--graphs") {
            options.graphs = true;
        } else if (is(argument, "--worksheet") || is(argument, "--tasks") || is(argument, "--level")
                   || is(argument, "--seed") || is(argument, "--output") || argument == "-o"
                   || is(argument, "--format")) {
            // "-o" is recorded under its long name, so the choice of field below and the error
            // message know one spelling only.
            const std::string option = argument == "-o" ? "--output" : argument.substr(0, argument.find('='));
            // The short form has to be passed to valueOf() as itself: measured against "--output",
            // the lengths would not fit the argument. As only an exact "-o" gets here, its value
            // is the next argument.
            const std::optional<std::string> value
                    = argument == "-o" ? valueOf("-o", argument, arguments, i) : valueOf(option, argument, arguments, i);
            if (!value)
                return Usage { "параметру " + option + " нужно значение", "option '" + option + "' requires an argument" };
            (option == "--worksheet"   ? options.worksheet
                     : option == "--tasks" ? options.tasks
                     : option == "--level" ? options.level
                     : option == "--seed"  ? options.seed
                     : option == "--output" ? options.output
                                            : options.format)
                    = *value;
        } else if (is(argument, "--svg") || is(argument, "--png") || is(argument, "--separator")
                   || is(argument, "--output-separator")) {
            // Cut at the first "=", so a value may contain further ones: "--svg=a=b.svg" gives the
            // option "--svg" and the file "a=b.svg".
            const std::string option = argument.substr(0, argument.find('='));
            const std::optional<std::string> value = valueOf(option, argument, arguments, i);
            if (!value)
                return Usage { "параметру " + option + " нужно значение", "option '" + option + "' requires an argument" };
            (option == "--svg"         ? options.svg
                     : option == "--png" ? options.png
                     : option == "--separator" ? options.separator
                                               : options.outputSeparator)
                    = *value;
        } else {
            return Usage { "неизвестный параметр «" + argument + "»", "unrecognized option '" + argument + "'" };
        }
    }
    // Help and version come before the checks of combinations, so "--help --steps" shows the help
    // although --steps alone would be refused. Errors met inside the loop have already been
    // returned.
    if (options.help || options.version)
        return std::nullopt;
    // Reached when the arguments ran out early, as in "--solve 1 2". More than three cannot occur:
    // a fourth text goes through the loop as an ordinary argument.
    if (options.solve && options.coefficients.size() < 3)
        return Usage { "--solve нужны три коэффициента: A B C", "--solve needs three coefficients: A B C" };
    if (options.solve && options.batch)
        return Usage { "--solve и --batch вместе не задаются", "--solve and --batch cannot be given together" };
    if (!options.solve && (options.steps || options.svg || options.png))
        return Usage { "--steps, --svg и --png задаются только с --solve", "--steps, --svg and --png need --solve" };
    // For the optionals this asks whether the option was given, not what it holds; their texts are
    // checked later, in worksheet() and RunWorksheet().
    const bool worksheetOnly = options.tasks || options.level || options.seed || options.output || options.format
            || options.graphs;
    if (options.worksheet && (options.solve || options.batch))
        return Usage { "--worksheet задаётся без --solve и --batch", "--worksheet cannot be given with --solve or --batch" };
    if (!options.worksheet && worksheetOnly)
        return Usage { "--tasks, --level, --seed, --graphs, --output и --format задаются только с --worksheet",
                       "--tasks, --level, --seed, --graphs, --output and --format need --worksheet" };
    if (options.worksheet)
        return std::nullopt;
    // Arguments that only adjust a run, such as "--separator=." alone, select no action. After
    // this check act() can take "not --solve" to mean --batch.
    if (!options.solve && !options.batch)
        return Usage { "не задано, что делать: --solve, --batch или --worksheet",
                       "nothing to do: give --solve, --batch or --worksheet" };
    // Comparing an optional with "-" is false when it is empty, so one graph on standard output
    // and the other in a file pass.
    if (options.svg == "-" && options.png == "-")
        return Usage { "на стандартный вывод можно записать только один график: --svg - или --png -",
                       "only one graph can go to standard output: --svg - or --png -" };
    if (!options.batch && (options.header || options.bom || options.crlf || options.outputSeparator))
        return Usage { "--header, --no-header, --output-separator, --bom, --no-bom, --crlf и --lf задаются только с --batch",
                       "--header, --no-header, --output-separator, --bom, --no-bom, --crlf and --lf need --batch" };
    for (const std::optional<std::string> &separator : { options.separator, options.outputSeparator })
        if (separator && *separator != "," && *separator != ".")
            return Usage { "разделитель может быть только «,» или «.», а не «" + *separator + "»",
                           "the separator can only be \",\" or \".\", not \"" + *separator + "\"" };
    return std::nullopt;
}

void tellUsage(const Usage &usage, const Environment &environment)
{
    *environment.err << Message(environment.language, usage.russian, usage.english)
                     << (environment.language == Language::kRussian ? "Подробнее: quadratic --help\n"
                                                                    : "Try 'quadratic --help' for more information.\n");
}

// A message of the program's own on standard error, in the run's language.
void tell(const Environment &environment, const std::string &russian, const std::string &english)
{
    *environment.err << Message(environment.language, russian, english);
}

// The graph of «Решение и график» at the window's first size, as saved there.
lesson::graph::Scene sceneOf(const lesson::graph::Plan &plan)
{
    // The size comes from the window's own layout, not from numbers repeated here, so a change of
    // that layout changes the saved graph along with it.
    const forms::Rect graph = forms::solution_window::LaidOut(forms::solution_window::kClientSize).graph;
    return lesson::graph::Draw(plan, plan.x, plan.y, graph.width, graph.height, solver::DecimalSeparator());
}

// A graph's file, or standard output for "-".
bool writeGraphFile(const std::string &path, const lesson::graph::Scene &scene, bool png,
                    const Environment &environment)
{
    // Stays empty when a write to standard output itself fails. Nothing is told here in that case;
    // the stream keeps its failed state, and finished() looks at the output at the end of the run.
    std::string reason, bytes;
    bool written = false;
    if (path != "-")
        written = png ? environment.writePng(scene, path, reason)
                      : environment.writeFile(path, lesson::graph::Svg(scene, lesson::graph::PaperPalette()), reason);
    else if (!png)
        written = static_cast<bool>(*environment.out << lesson::graph::Svg(scene, lesson::graph::PaperPalette()));
    else if (!environment.encodePng)
        reason = environment.language == Language::kRussian ? "PNG здесь не записывается на стандартный вывод"
                                                            : "a PNG cannot be written to standard output here";
    else if (environment.encodePng(scene, bytes, reason))
        written = static_cast<bool>(*environment.out << bytes);
    if (!written && path != "-") // in Russian, the window's words
        tell(environment, forms::solution_window::SaveFailedText(path, reason),
             "cannot save the graph to '" + path + "': " + reason);
    else if (!written && !reason.empty())
        tell(environment, "не удалось нарисовать график: " + reason, "cannot draw the graph: " + reason);
    return written;
}

bool writeGraph(const Options &options, lesson::LastSolution &last, const Environment &environment)
{
    if (!options.svg && !options.png)
        return true;
    // Relies on last having followed the solution already, as solve() makes sure before it calls
    // this.
    const lesson::graph::Plan plan = lesson::graph::PlanOf(last.GraphFacts());
    // An empty description is the plan's sign that there is nothing to draw. Asking for a graph
    // then counts as a failure, and no file is written.
    if (plan.description.empty()) {
        tell(environment, "нет графика: уравнение не решено", "no graph: the equation was not solved");
        return false;
    }
    const lesson::graph::Scene scene = sceneOf(plan);
    // The call stands on the left of && below so that it is made whatever happened before: a
    // failed SVG does not keep the PNG from being tried, and either failure makes the result
    // false.
    bool written = true;
    if (options.svg)
        written = writeGraphFile(*options.svg, scene, false, environment) && written;
    if (options.png)
        written = writeGraphFile(*options.png, scene, true, environment) && written;
    return written;
}

int solve(const Options &options, const Environment &environment)
{
    const auto &k = options.coefficients;
    // Depends on the decimal separator that act() has set beforehand. Everything printed and drawn
    // below comes from this one outcome.
    const Outcome outcome = Compute(k[0], k[1], k[2]);
    const solver::Solution &s = outcome.solution;
    // The window's own message, as its error box or its screen reader says it.
    const std::string message = Message(environment.language, outcome.error, outcome.error);
    // A missing coefficient is treated as a fault of the command line: this returns before
    // anything is put on standard output, steps and graph included.
    if (s.progress == solver::Progress::kCoefficientMissing) {
        *environment.err << message;
        return kUsageError;
    }
    // A graph on standard output is the output alone, as a picture should be.
    std::ostringstream unprinted;
    // With a graph on standard output the texts go into a buffer that is dropped, which spares
    // each print below a condition of its own. Mixed into the same stream, they would spoil the
    // SVG or PNG.
    std::ostream &out = options.svg == "-" || options.png == "-" ? unprinted : *environment.out;
    // Progress is ordered, so ">=" prints the discriminant also for a run that got that far and
    // then failed, while the verdict and roots need the last stage.
    if (s.progress >= solver::Progress::kDiscriminantShown)
        out << "D = " << s.discriminantText << "\n";
    if (s.progress == solver::Progress::kAllShown) {
        out << Trimmed(s.verdict) << "\n";
        // A root's text is empty when there is no such root, and is passed over so that no blank
        // line appears in its place.
        for (const std::string *root : { &s.firstRootText, &s.secondRootText })
            if (!root->empty())
                out << Trimmed(*root) << "\n";
    }
    lesson::LastSolution last;
    // Has to come before both Lines() and GraphFacts(), which draw on what was followed here; the
    // graph needs it even when --steps was not given.
    last.Follow(s, outcome.run, solver::DecimalSeparator());
    if (options.steps) {
        out << "\n";
        out << lesson::PlainText(last.Lines());
    }
    // The results are pushed out before the error message is written, so that the two keep their
    // order when both streams end in the same terminal.
    out.flush();
    if (!outcome.error.empty())
        *environment.err << message;
    const bool drawn = writeGraph(options, last, environment);
    return outcome.error.empty() && drawn ? kAllSolved : kSomeFailed;
}

int batch(const Options &options, const Environment &environment)
{
    // "--batch", "--batch -" and "--batch=-" all mean standard input.
    const bool fromStandardInput = !options.batchFile || *options.batchFile == "-";
    // Owns the opened file until the function returns, which covers the whole of SolveBatch(); it
    // stays null for standard input, whose Input belongs to the environment.
    std::unique_ptr<Input> file;
    if (!fromStandardInput) {
        std::string reason;
        file = environment.openInput(*options.batchFile, reason);
        if (!file) {
            tell(environment, "не удалось прочитать файл «" + *options.batchFile + "»" + (reason.empty() ? "" : ": " + reason),
                 "cannot read '" + *options.batchFile + "'" + (reason.empty() ? "" : ": " + reason));
            // An unreadable input shares the status of a usage error, as the help text says;
            // nothing has been written to the table yet.
            return kUsageError;
        }
    }
    BatchOptions batchOptions;
    batchOptions.header = options.header.value_or(true);
    // Each default is replaced on its own: where csvForWindows is set, --no-bom drops the mark and
    // still leaves the rows ending in CR LF.
    batchOptions.byteOrderMark = options.bom.value_or(environment.csvForWindows);
    batchOptions.crlf = options.crlf.value_or(environment.csvForWindows);
    // Empty tells SolveBatch() to write numbers with the input's separator.
    batchOptions.outputSeparator = options.outputSeparator.value_or("");
    const BatchResult result = SolveBatch(fromStandardInput ? *environment.in : *file, *environment.out, batchOptions);
    // When writing failed too, the read failure is not told: the write error is the one that
    // matters then, and finished() is where it is dealt with.
    if (result.readFailed && !result.writeFailed) {
        // The rows solved before the failure go out first, ahead of the message about it.
        environment.out->flush();
        if (fromStandardInput)
            tell(environment, "не удалось дочитать стандартный ввод: " + result.readFailure,
                 "error reading standard input: " + result.readFailure);
        else
            tell(environment, "не удалось дочитать файл «" + *options.batchFile + "»: " + result.readFailure,
                 "error reading '" + *options.batchFile + "': " + result.readFailure);
        return kUsageError;
    }
    return result.allSolved ? kAllSolved : kSomeFailed;
}

// What a run printed reached standard output, or it is told, and the run's
// status is the write error's.
int finished(int status, const Environment &environment)
{
    // Only finishOutput can supply a reason; after a plain flush the message is just "write
    // error". A failure replaces whatever status the run had, since a result that did not arrive
    // is no result.
    std::string reason;
    bool written = true;
    if (environment.finishOutput)
        written = environment.finishOutput(reason);
    else
        written = static_cast<bool>(environment.out->flush());
    if (written)
        return status;
    tell(environment, "ошибка записи" + (reason.empty() ? "" : ": " + reason),
         "write error" + (reason.empty() ? "" : ": " + reason));
    return kWriteError;
}

// A whole number for an option, or nothing when the text is not one.
std::optional<std::uint64_t> wholeNumber(const std::optional<std::string> &text)
{
    // The unsigned type does part of the checking: from_chars() accepts no minus for it, and no
    // plus or leading blank in any case.
    std::uint64_t value = 0;
    if (!text || text->empty())
        return std::nullopt;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Both tests are needed. "12x" is read as 12 without an error and is caught by end standing
    // before the "x"; 18446744073709551616, one more than fits 64 bits, is consumed whole and is
    // caught by the error.
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

int worksheet(const Options &options, const Environment &environment)
{
    WorksheetOptions sheet;
    // An option that was not given succeeds and leaves value alone, so whatever the caller put
    // there serves as the default. A text that is no number is told here, and the caller only has
    // to return.
    const auto numberOf = [&](const std::optional<std::string> &text, const char *option, std::uint64_t &value) {
        if (!text)
            return true;
        const std::optional<std::uint64_t> number = wholeNumber(text);
        if (!number) {
            tellUsage({ std::string(option) + ": ожидалось целое число, а не «" + *text + "»",
                        std::string(option) + ": expected a whole number, not '" + *text + "'" },
                      environment);
            return false;
        }
        value = *number;
        return true;
    };
    // The number of tasks starts from the default in WorksheetOptions, which keeps that default in
    // one place.
    std::uint64_t variants = 0, tasks = static_cast<std::uint64_t>(sheet.tasks);
    // The first bad number stops the chain, so a run tells one usage error even when several are
    // wrong.
    if (!numberOf(options.worksheet, "--worksheet", variants) || !numberOf(options.tasks, "--tasks", tasks)
        || !numberOf(options.seed, "--seed", sheet.seed))
        return kUsageError;
    // Beyond int, a count is out of range all the same: RunWorksheet says which range.
    sheet.variants = static_cast<int>(std::min<std::uint64_t>(variants, 1000000));
    sheet.tasks = static_cast<int>(std::min<std::uint64_t>(tasks, 1000000));
    if (options.level)
        sheet.level = *options.level;
    if (options.format)
        sheet.format = *options.format;
    sheet.graphs = options.graphs;
    sheet.separator = environment.separator;
    sheet.language = environment.language;
    // The document is built in memory first, so a refused or failed worksheet leaves standard
    // output empty and an existing file untouched.
    std::ostringstream document;
    const int status = RunWorksheet(sheet, document, *environment.err);
    if (status != kAllSolved)
        return status;
    // To standard output, whose failures the run's end tells; or into a
    // file through the saving every file of the program uses.
    if (!options.output || *options.output == "-") {
        *environment.out << document.str();
        return kAllSolved;
    }
    std::string reason;
    if (!environment.writeFile(*options.output, document.str(), reason)) {
        tell(environment, "не удалось записать файл «" + *options.output + "»" + (reason.empty() ? "" : ": " + reason),
             "cannot write '" + *options.output + "'" + (reason.empty() ? "" : ": " + reason));
        return kWriteError;
    }
    return kAllSolved;
}

// Parses, then does exactly one thing, with help before version and both before any work. It
// returns the run's status and leaves exceptions and the final check of the output to Run().
int act(const std::vector<std::string> &arguments, const Environment &environment)
{
    Options options;
    if (const std::optional<Usage> usage = parse(arguments, options)) {
        tellUsage(*usage, environment);
        return kUsageError;
    }
    if (options.help) {
        *environment.out << helpText(environment.language);
        return kAllSolved;
    }
    if (options.version) {
        *environment.out << versionText(environment.language);
        return kAllSolved;
    }
    // Set before any solving, because Compute(), SolveBatch() and the drawing of graphs use the
    // solver's shared setting. The option overrides the environment's choice.
    solver::SetDecimalSeparator(options.separator ? *options.separator : environment.separator);
    if (options.worksheet)
        return worksheet(options, environment);
    return options.solve ? solve(options, environment) : batch(options, environment);
}

} // namespace

// An empty result means the character set is accepted; otherwise it is the message to show.
// ANSI_X3.4-1968 is the name glibc gives to plain ASCII, as in the C locale.
std::string CharacterSetRefusal(const std::string &characterSet)
{
    if (characterSet == "UTF-8" || characterSet == "ANSI_X3.4-1968" || characterSet.empty())
        return {};
    std::string printable; // the name in ASCII whatever it holds
    for (const char c : characterSet)
        printable += c > ' ' && c < 127 ? c : '?';
    return ProgramName() + ": the locale's character set " + printable
            + " is not supported; use a UTF-8 locale, such as ru_RU.UTF-8";
}

int Run(const std::vector<std::string> &arguments, const Environment &environment)
{
    // The starting value is also the result after an exception: the assignment in the try block is
    // then not reached, and the handlers only have to tell the message.
    int status = kInternalError;
    // Whatever a library throws is the program's own fault: said in the
    // run's language with its own status, never an abort.
    try {
        status = act(arguments, environment);
    } catch (const std::exception &error) {
        tell(environment, std::string("внутренняя ошибка: ") + error.what(),
             std::string("internal error: ") + error.what());
    } catch (...) {
        tell(environment, "внутренняя ошибка: исключение неизвестного типа",
             "internal error: an exception of an unknown type");
    }
    // Runs after a failed act() as well, so what was already printed is still flushed and checked,
    // and a write error takes precedence over the internal one.
    return finished(status, environment);
}

} // namespace cli
