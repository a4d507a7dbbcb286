/*
 * Feeds literal text to the CSV reader and to the table built on top of it, and compares the
 * results. The first test pins down how raw text is cut into records. The others look up cells by
 * enum values and check the messages for malformed input.
 */
#include "framework/serialization/TableReader.h"

#include <gmock/gmock.h>

namespace Fenwold::Serialization {
namespace {

using namespace std::string_view_literals;
using ::testing::ThrowsMessage;

TEST(FrameworkCsv, SplitsRecordsAndFields) {
    // The UTF-8 mark is dropped, and the last text is little-endian UTF-16, where the bytes 3d d8
    // 97 de are the surrogate pair of the car. Its sv suffix is needed because a plain literal
    // would end at the first zero byte.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a,b,\n", "a|b|;"},
        {",", "|;"},
        {"\na,b\n\n\nc", ";a|b;c;"},
        {"\"ab\"cd,e\r\n\r\n", "abcd|e;"},
        {"a \"b\" c,\"d\"\"\"", "a \"b\" c|d\";"},
        {"\"x\ny\",z\nw,\"open", "x\ny|z;w|open;"},
        {"\xef\xbb\xbfk", "k;"},
        {"\xff\xfek\0,\0\x3d\xd8\x97\xde"sv, "k|🚗;"},
    };
    // Each record ends in ";", so an empty one still shows: a leading blank line gives a lone ";",
    // while later blank lines give nothing.
    for (const auto& [text, expected] : cases) {
        CSVReader reader(text);
        std::string records;
        while (const auto record = reader.ReadLine()) {
            records += engine::Join(*record, "|") + ";";
        }
        EXPECT_EQ(records, expected);
    }
}

enum class Level { Easy, Hard, Absurd };
enum class Stat { Speed, Grip, Fuel };

TEST(TableReader, FindsCellsByTheirKeys) {
    // Headers and keys match in any case and column order. "(2)" and "3-" are negative, "x" reads
    // as 0, and the second Hard row does not replace the first.
    const auto table =
        TableReader<Level, Stat>::ReadFromCSV("key;grip;SPEED\nHARD; 1,250.5 ;(2)\neasy;x;3-\nHard;9;9", ';');
    EXPECT_EQ(table.GetValue(Level::Hard, Stat::Grip), 1250.5f);
    EXPECT_EQ(table.GetValue(Level::Hard, Stat::Speed), -2.0f);
    EXPECT_EQ(table.GetValue(Level::Easy, Stat::Grip), 0.0f);
    EXPECT_EQ(table.GetValue(Level::Easy, Stat::Speed), -3.0f);
    // Neither the row nor the column exists here, and the column is the one reported.
    EXPECT_THAT([&] { table.GetValue(Level::Absurd, Stat::Fuel); },
                ThrowsMessage<std::invalid_argument>("Invalid column: Fuel"));
}

TEST(TableReader, RefusesAMalformedTable) {
    EXPECT_THAT([] { TableReader<>::ReadFromCSV(""); },
                ThrowsMessage<TableFormatError>("No header found! check your input"));
    EXPECT_THAT([] { TableReader<>::ReadFromCSV("a,b,c\nk,1"); },
                ThrowsMessage<TableFormatError>("Invalid line length. Expected: 3 Found: 2"));
}

}  // namespace
}  // namespace Fenwold::Serialization
