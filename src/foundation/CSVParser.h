#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Asset.h"

namespace Tollbrook {

// Reads comma-separated text line by line: the first line is the header, every later line whose first
// field VarifyKey accepts goes to Parse. Subclasses override Parse and VarifyKey. Fields are split at every
// "," (no quoting).
class CSVParser {
public:
    // Lines of a text, ended by "\n", "\r\n" or "\r"; no empty line after a final line break.
    class LineReader {
    public:
        explicit LineReader(std::string text) : m_text(std::move(text)) {}
        std::optional<std::string> ReadLine();

    private:
        std::string m_text;
        size_t m_at = 0;
    };

    CSVParser() = default;
    virtual ~CSVParser();
    CSVParser(const CSVParser&) = delete;
    CSVParser& operator=(const CSVParser&) = delete;

    virtual void Load() {}
    virtual void Parse(const std::vector<std::string>& /*inputData*/) {}
    virtual bool VarifyKey(std::string_view /*keyValue*/) { return true; }

    // With a text, reads it (through GetUTF8Encoding); without one, reads `_reader`. With no reader at all
    // the engine log gets "File not found or not readable" and nothing is read. Clears the reader and the
    // source file afterwards.
    void LoadText(std::optional<std::string_view> text);
    // The same with the shipped text resource at `path`.
    void LoadFile(std::string_view path);

    const std::vector<std::string>& header() const { return _header; }

protected:
    std::shared_ptr<TextAsset> _sourceFile;
    std::unique_ptr<LineReader> _reader;
    std::vector<std::string> _header;
};

}  // namespace Tollbrook
