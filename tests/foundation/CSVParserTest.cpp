/*
 * Checks how CSVParser turns text into a header and rows. The first line becomes the header; each
 * later line is offered to VarifyKey and, if accepted, passed to Parse as its fields, which
 * RowRecorder collects. LoadText takes the text itself, while LoadFile reads a resource by its
 * path without the extension.
 */
#include "foundation/CSVParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

namespace {

// Keeps the rows it is handed, skipping keys that start with "#".
class RowRecorder : public CSVParser {
public:
    void Parse(const std::vector<std::string>& inputData) override { rows.push_back(inputData); }
    bool VarifyKey(std::string_view keyValue) override { return !keyValue.starts_with("#"); }
    bool readerGone() const { return !_reader && !_sourceFile; }

    std::vector<std::vector<std::string>> rows;
};

struct CSVParserTest : ::testing::Test {
    CSVParserTest() : t(platform::TestOptions{content.path()}) { platform::Log::echo(false); }

    // Has to stay above the application: the constructor passes content.path() to it, and members
    // are initialised in the order of their declaration.
    platform::TempFolder content{"kw-csv"};
    platform::TestApplication t;
};

using Rows = std::vector<std::vector<std::string>>;

}  // namespace

TEST_F(CSVParserTest, HeaderThenEveryAcceptedLineSplitAtCommas) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> header;
        Rows rows;
    };
    // LF, CR LF and a lone CR each end a line. A final line break adds no row, but an empty line
    // in between gives one row with one empty field, and ",," gives three. Quotes are ordinary
    // characters, so the comma inside them still splits.
    const std::vector<Case> cases = {
        {"newlines", "id,name\n1,Lemon\n2,Mango\n", {"id", "name"}, {{"1", "Lemon"}, {"2", "Mango"}}},
        {"carriage returns", "id,name\r\n1,Lemon\r2,Mango", {"id", "name"}, {{"1", "Lemon"}, {"2", "Mango"}}},
        {"rejected keys", "id\n#1,skip\n3,keep", {"id"}, {{"3", "keep"}}},
        {"empty fields and lines", "a,b,c\n,,\n\nx", {"a", "b", "c"}, {{"", "", ""}, {""}, {"x"}}},
        {"no quoting", "a\n\"x,y\",z", {"a"}, {{"\"x", "y\"", "z"}}},
        {"header only", "a,b", {"a", "b"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowRecorder parser;
        parser.LoadText(c.text);
        EXPECT_EQ(parser.header(), c.header);
        EXPECT_EQ(parser.rows, c.rows);
        EXPECT_TRUE(parser.readerGone());
    }
}

TEST_F(CSVParserTest, BadUtf8IsReadAsReplacementCharacters) {
    RowRecorder parser;
    // 0xFF cannot occur in UTF-8 and becomes U+FFFD, the bytes EF BF BD; the comma after it still
    // splits.
    parser.LoadText("h\nca\xff,ok");
    ASSERT_EQ(parser.rows.size(), 1u);
    EXPECT_EQ(parser.rows[0], (std::vector<std::string>{"ca\xEF\xBF\xBD", "ok"}));
}

TEST_F(CSVParserTest, LoadFileReadsTheShippedResourceAndAMissingOneIsLogged) {
    content.Write("Data/Fruits.txt", "id,name\n1,Lemon\n");
    RowRecorder parser;
    parser.LoadFile("Data/Fruits");
    EXPECT_EQ(parser.header(), (std::vector<std::string>{"id", "name"}));
    EXPECT_EQ(parser.rows, (Rows{{"1", "Lemon"}}));
    EXPECT_TRUE(parser.readerGone());

    platform::Log::ClearLines();
    RowRecorder missing;
    missing.LoadFile("Data/Nothing");
    EXPECT_TRUE(missing.rows.empty());
    EXPECT_TRUE(missing.header().empty());
    EXPECT_TRUE(platform::Log::Contains("File not found or not readable", platform::LogLevel::Error));

    // Cleared again, so the message found next must come from the missing text and not from the
    // failed file.
    platform::Log::ClearLines();
    missing.LoadText(std::nullopt);
    EXPECT_TRUE(platform::Log::Contains("File not found or not readable", platform::LogLevel::Error));
}

TEST(CSVParser, BaseClassAcceptsEveryKeyAndIgnoresRows) {
    CSVParser parser;
    EXPECT_TRUE(parser.VarifyKey("#anything"));
    // The row 1,2 goes to a Parse that does nothing with it, yet the header is still kept.
    parser.LoadText("a,b\n1,2");
    EXPECT_EQ(parser.header(), (std::vector<std::string>{"a", "b"}));
}
