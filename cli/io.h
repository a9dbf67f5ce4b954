#pragma once

// The commands' standard streams: output kept until it is complete, input
// read line by line.

#include <string>
#include <string_view>

namespace earth::cli {

// Bytes for a file descriptor, kept until flush(). A command writes its output
// only once all of it is there, so a failure leaves nothing half-written; a
// batch flushes as its rows are done. Without a descriptor (-1) flushed bytes
// collect in captured(), for tests.
class Output {
public:
    explicit Output(int fd) : m_fd(fd) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    std::string& buffer() { return m_buffer; }
    Output& operator<<(std::string_view bytes) {
        m_buffer += bytes;
        return *this;
    }

    // Writes the buffer out and empties it. After a write error the bytes are
    // dropped and failed() tells the errno.
    void flush();
    int failed() const { return m_error; }
    const std::string& captured() const { return m_captured; }

private:
    int m_fd;
    int m_error = 0;
    std::string m_buffer;
    std::string m_captured;
};

// The lines of a file descriptor, or of a text in memory, each without its
// line end ("\n", or "\r\n"); a last line without a line end counts too.
// Before it waits for more input from a descriptor it flushes `waiting`, so
// that whatever was computed from the lines read so far is out before the
// program sits idle: a row typed or piped in one at a time gets its answer at
// once, while a file read in large blocks is not written a line at a time.
class LineInput {
public:
    LineInput(int fd, Output* waiting) : m_fd(fd), m_waiting(waiting) {}
    explicit LineInput(std::string_view text) : m_data(text) {}

    // The next line, false at the end of the input (or on a read error: error()).
    bool next(std::string& line);
    int error() const { return m_error; }

private:
    bool fill();

    int m_fd = -1;
    Output* m_waiting = nullptr;
    std::string m_data;
    std::size_t m_pos = 0;
    bool m_end = false;
    int m_error = 0;
};

}  // namespace earth::cli
