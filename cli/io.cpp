/*
 * Buffers command output until it is flushed whole, and splits descriptor or in-memory input into
 * lines. Before reading more, LineInput flushes its waiting Output, so answers for lines already
 * read go out first.
 */
#include "cli/io.h"

#include <unistd.h>

#include <cerrno>

namespace earth::cli {

namespace {

constexpr std::size_t kBlock = 64 * 1024;

}  // namespace

void Output::flush() {
    if (m_fd < 0) {
        m_captured += m_buffer;
    } else {
        std::size_t done = 0;
        // Once m_error is set, no further write is tried, in this flush or in any later one, and
        // the buffer is still cleared below.
        while (!m_error && done < m_buffer.size()) {
            const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
            if (n >= 0)
                done += std::size_t(n);
            else if (errno != EINTR)
                m_error = errno;
        }
    }
    m_buffer.clear();
}

bool LineInput::fill() {
    if (m_fd < 0) return false;
    if (m_waiting) m_waiting->flush();
    // Dropping the consumed prefix keeps m_data from growing with every line read.
    m_data.erase(0, m_pos);
    m_pos = 0;
    const std::size_t old = m_data.size();
    m_data.resize(old + kBlock);
    ssize_t n;
    do {
        n = ::read(m_fd, m_data.data() + old, kBlock);
    } while (n < 0 && errno == EINTR);
    if (n < 0) m_error = errno;
    // Shrinks back to the bytes actually read; on end of file or an error only the unconsumed tail
    // stays.
    m_data.resize(old + std::size_t(n > 0 ? n : 0));
    return n > 0;
}

bool LineInput::next(std::string& line) {
    for (;;) {
        const std::size_t end = m_data.find('\n', m_pos);
        if (end != std::string::npos) {
            line.assign(m_data, m_pos, end - m_pos);
            m_pos = end + 1;
            break;
        }
        // After one failed fill, m_end stops further reads, so a descriptor at its end is not read
        // again.
        if (!m_end && fill()) continue;
        m_end = true;
        if (m_pos >= m_data.size()) return false;
        line.assign(m_data, m_pos);
        m_pos = m_data.size();
        break;
    }
    // Removing one trailing '\r' makes "\r\n" endings read like "\n".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace earth::cli
