/*
 * Reads rows from a text held in memory, moving one offset forward through it. ReadCSV takes a
 * line and cuts it at commas; at a quote it hands over to ReadQuoted, which pulls in further lines
 * while the value stays open. Each character is passed by Advance, which keeps the line count
 * right.
 */
#include "progression/localization/CSVReader.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace velmora {

namespace {

std::string WithLineBreaks(std::string_view p_line) {
    return engine::ReplaceAll(p_line, "\\n", "\n");
}

}  // namespace

void CSVReader::Advance() {
    m_line += m_buffer[m_offset++] == '\n' ? 1 : 0;
}

std::optional<std::string> CSVReader::ReadLine(bool p_skipEmptyLines) {
    // The cast keeps the bytes of UTF-8 letters, which are negative where char is signed, from
    // counting as control characters.
    while (p_skipEmptyLines && CanRead() && static_cast<unsigned char>(m_buffer[m_offset]) < ' ') {
        Advance();
    }
    if (!CanRead()) {
        return std::nullopt;
    }
    m_lastLineRead = m_line;
    const std::size_t start = m_offset;
    while (CanRead() && m_buffer[m_offset] != '\r' && m_buffer[m_offset] != '\n') {
        Advance();
    }
    std::string line = m_buffer.substr(start, m_offset - start);
    if (m_buffer.compare(m_offset, 2, "\r\n") == 0) {
        Advance();
    }
    if (CanRead()) {
        Advance();
    }
    return line;
}

std::optional<std::vector<std::string>> CSVReader::ReadCSV() {
    const std::optional<std::string> firstLine = ReadLine(true);
    if (!firstLine) {
        return std::nullopt;
    }
    // Saved before ReadQuoted can read more lines and move m_lastLineRead on.
    m_rowLine = m_lastLineRead;
    std::string line = WithLineBreaks(*firstLine);
    std::vector<std::string> fields;
    for (std::size_t position = 0; position < line.size();) {
        const std::size_t end = std::min(line.find_first_of(",\"", position), line.size());
        if (end == line.size() || line[end] == ',') {
            fields.push_back(line.substr(position, end - position));
            // A comma at the very end adds no empty field: "a,b," gives two fields, so a row may
            // be shorter than the header.
            position = end + 1;
            continue;
        }
        position = end + 1;
        std::optional<std::string> quoted = ReadQuoted(line, position);
        if (!quoted) {
            return std::nullopt;
        }
        fields.push_back(std::move(*quoted));
        position += line[position] == ',' ? 1 : 0;
    }
    return fields;
}

/// From just after an opening quote to just after the closing one. The line grows while the value goes on.
std::optional<std::string> CSVReader::ReadQuoted(std::string& p_line, std::size_t& p_position) {
    std::string value;
    while (true) {
        if (p_position == p_line.size()) {
            const std::optional<std::string> nextLine = ReadLine(false);
            if (!nextLine) {
                return std::nullopt;
            }
            p_line += '\n' + WithLineBreaks(*nextLine);
        }
        const char character = p_line[p_position++];
        if (character == '"') {
            // A doubled quote stands for one: "a""b" gives a"b. At the line's end this reads the
            // string's terminating null, which closes the value.
            if (p_line[p_position] != '"') {
                return value;
            }
            ++p_position;
        }
        value += character;
    }
}

}  // namespace velmora
