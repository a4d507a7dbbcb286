#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Splits a table of texts into rows. Fields may be quoted, and a backslash followed by n is a line break.
class CSVReader {
public:
    explicit CSVReader(std::string p_text) : m_buffer(std::move(p_text)) {}

    bool CanRead() const { return m_offset < m_buffer.size(); }
    /// Nothing at the end of the text.
    std::optional<std::string> ReadLine(bool p_skipEmptyLines);
    /// The next row's fields. Nothing at the end of the text, also when that comes inside quotes.
    std::optional<std::vector<std::string>> ReadCSV();
    /// The line, counted from 1, on which the last row began.
    int RowLine() const { return m_rowLine; }

private:
    void Advance();
    std::optional<std::string> ReadQuoted(std::string& p_line, std::size_t& p_position);

    std::string m_buffer;
    std::size_t m_offset = 0;
    int m_line = 1;
    int m_lastLineRead = 0;
    int m_rowLine = 0;
};

}  // namespace velmora
