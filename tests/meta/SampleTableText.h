#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Tollbrook::testing {

// The text of a sample table ("Shops" reads Shops.txt of the content root) with some cells changed,
// (row id, column) -> value, and some rows left out, for tests that need one odd row among real ones.
inline std::string SampleTableText(const std::string& table,
                                   const std::map<std::pair<int, std::string>, std::string>& cells,
                                   const std::set<int>& dropped = {}) {
    const char* root = std::getenv("KW_CONTENT_ROOT");
    std::ifstream in(std::filesystem::path(root ? root : "content/Resources") / (table + ".txt"));
    const auto split = [](const std::string& text) {
        std::vector<std::string> parts;
        std::stringstream stream(text);
        std::string part;
        while (std::getline(stream, part, '\t')) parts.push_back(part);
        if (!text.empty() && text.back() == '\t') parts.emplace_back();
        return parts;
    };
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = split(line);
    std::string out = line + "\n";
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> parts = split(line);
        const int id = std::stoi(parts[0]);
        if (dropped.count(id)) continue;
        for (const auto& [key, value] : cells) {
            if (key.first != id) continue;
            const auto column = std::find(header.begin(), header.end(), key.second);
            if (column != header.end()) parts[static_cast<size_t>(column - header.begin())] = value;
        }
        for (size_t i = 0; i < parts.size(); ++i) out += (i ? "\t" : "") + parts[i];
        out += "\n";
    }
    return out;
}

}  // namespace Tollbrook::testing
