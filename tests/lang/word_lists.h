// Helpers for the keyword-table tests: a text split into its words, and the
// order the binary search over a table needs.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// a before b comparing unsigned bytes from the left; a text before every
// longer text that begins with it.
inline bool ComesBefore(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}
