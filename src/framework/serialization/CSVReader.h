#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwold::Serialization {

enum class Encoding { Utf8, Utf16Little, Utf16Big, Utf32Little, Utf32Big };

/// Splits text into records of fields. A quote opens a quoted field only as the field's first character, and any run
/// of line breaks ends one record.
class CSVReader {
public:
    using Record = std::vector<std::string>;

    /// A byte-order mark overrules the encoding. The fields are UTF-8.
    explicit CSVReader(std::string_view p_bytes, char p_separator = ',', Encoding p_encoding = Encoding::Utf8);

    bool CanRead() const { return m_position < m_text.size(); }
    /// Nothing at the end of the text.
    std::optional<Record> ReadLine();

    /// Takes the next record, of at least one field, off the front of the text.
    static Record SplitCSVFields(std::string_view& p_text, char p_separator = ',', bool p_trim = false);
    /// Always quoted, needed or not.
    static std::string Escape(std::string_view p_text);

private:
    std::string m_text;
    std::size_t m_position = 0;
    char m_separator;
};

}  // namespace Fenwold::Serialization
