// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "cli/posix_io.h"

#include <cerrno>
#include <cstring>
#include <locale.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli::posix {

// Reads and writes raw descriptors and turns errno values into words. OpenInput wraps a path in a
// DescriptorInput that owns its descriptor. DescriptorOutput gathers bytes in its buffer, and
// overflow, sync and Finish all empty it through flush, which remembers the first error. Finish
// has to be the last call, as it writes what is still buffered and reports that error.
std::string SystemReason(int error, Language language)
{
    // The messages' own locale, made once: Russian only when the user's
    // locale is, so that our words and the system's are in one language.
    static const locale_t russian = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", locale_t(nullptr));
    static const locale_t english = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "C", locale_t(nullptr));
    // If the user's locale cannot be made, the English one serves, and without that either, plain
    // strerror.
    const locale_t chosen = language == Language::kRussian && russian ? russian : english;
    return chosen ? strerror_l(error, chosen) : std::strerror(error);
}

DescriptorInput::DescriptorInput(int descriptor, Language language, bool owned)
    : m_descriptor(descriptor), m_language(language), m_owned(owned)
{
    struct stat status {};
    // When fstat fails the kind is unknown, and the input counts as interactive, so rows are not
    // held back.
    m_interactive = fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode);
}

DescriptorInput::~DescriptorInput()
{
    if (m_owned)
        close(m_descriptor);
}

std::size_t DescriptorInput::Read(char *buffer, std::size_t size, std::string &reason)
{
    for (;;) {
        const ssize_t count = read(m_descriptor, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        // A signal that interrupts the wait is no failure: the read is simply tried again.
        if (errno != EINTR) {
            reason = SystemReason(errno, m_language);
            return 0;
        }
    }
}

std::unique_ptr<Input> OpenInput(const std::string &path, Language language, std::string &reason)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        reason = SystemReason(errno, language);
        return nullptr;
    }
    struct stat status {};
    // open() accepts a folder for reading, so the kind has to be checked afterwards, and the
    // descriptor closed here since no object owns it yet.
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(descriptor);
        reason = SystemReason(EISDIR, language);
        return nullptr;
    }
    return std::make_unique<DescriptorInput>(descriptor, language, true);
}

DescriptorOutput::DescriptorOutput(int descriptor, Language language) : m_descriptor(descriptor), m_language(language)
{
    setp(m_buffer, m_buffer + sizeof m_buffer);
}

bool DescriptorOutput::Finish(std::string &reason)
{
    flush();
    // The descriptor is closed even after a failed write, but the close's error is kept only when
    // no earlier one exists.
    if (m_descriptor >= 0 && close(m_descriptor) != 0 && m_error == 0 && errno != EINTR)
        m_error = errno;
    // A second Finish then skips the close, whose number may by now belong to another file.
    m_descriptor = -1;
    if (m_error != 0)
        reason = SystemReason(m_error, m_language);
    return m_error == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    if (!flush())
        return traits_type::eof();
    // The flush has just emptied the buffer, so sputc finds room and does not come back here.
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int DescriptorOutput::sync()
{
    return flush() ? 0 : -1;
}

bool DescriptorOutput::flush()
{
    const char *next = pbase();
    const char *const end = pptr();
    // The put area is reset before writing, but the bytes stay in m_buffer, where next and end
    // still point. After a failure they are dropped.
    setp(m_buffer, m_buffer + sizeof m_buffer);
    // After a failure nothing more is written: a later byte must not land
    // after a gap.
    while (m_error == 0 && next < end) {
        const ssize_t count = write(m_descriptor, next, static_cast<std::size_t>(end - next));
        // A write may take only part: of 100 bytes with 60 taken, the next pass sends the other
        // 40.
        if (count > 0)
            next += count;
        else if (count == 0)
            m_error = EIO;
        else if (errno != EINTR)
            m_error = errno;
    }
    return m_error == 0;
}

} // namespace cli::posix
