/*
 * Turns comma-separated text into a header and a series of Parse calls on a subclass. LoadFile
 * fetches the resource and hands its text to LoadText, which pulls lines from a LineReader until
 * none are left.
 */
#include "foundation/CSVParser.h"

#include "foundation/Util.h"
#include "platform/base/Log.h"
#include "platform/base/TextUtil.h"

namespace Tollbrook {

std::optional<std::string> CSVParser::LineReader::ReadLine() {
    if (m_at >= m_text.size()) return std::nullopt;
    // With "a\r\nb", the first call returns "a" and skips both break characters, the second
    // returns "b", the third nothing. Two breaks in a row give an empty line.
    const size_t end = m_text.find_first_of("\r\n", m_at);
    if (end == std::string::npos) {
        std::string line = m_text.substr(m_at);
        m_at = m_text.size();
        return line;
    }
    std::string line = m_text.substr(m_at, end - m_at);
    m_at = end + 1;
    if (m_text[end] == '\r' && m_at < m_text.size() && m_text[m_at] == '\n') ++m_at;
    return line;
}

CSVParser::~CSVParser() {
    _reader.reset();
    _header.clear();
}

void CSVParser::LoadText(std::optional<std::string_view> text) {
    // Without a text, a reader set earlier by a subclass is used.
    if (text) _reader = std::make_unique<LineReader>(Util::GetUTF8Encoding(*text).value_or(""));
    if (!_reader) {
        platform::Log::Error("File not found or not readable");
        return;
    }
    bool first = true;
    while (std::optional<std::string> line = _reader->ReadLine()) {
        std::vector<std::string> fields = platform::TextUtil::Split(*line, ',');
        if (first) {
            // The first line skips VarifyKey, even when it is empty.
            _header = std::move(fields);
            first = false;
        } else if (VarifyKey(fields.empty() ? std::string_view() : std::string_view(fields.front()))) {
            Parse(fields);
        }
    }
    _reader.reset();
    _sourceFile.reset();
}

void CSVParser::LoadFile(std::string_view path) {
    _sourceFile = TextAsset::LoadBuiltIn(path);
    // The reader copies the text, so clearing the source at the end of LoadText is safe.
    if (_sourceFile)
        LoadText(_sourceFile->text());
    else
        LoadText(std::nullopt);
}

}  // namespace Tollbrook
