// The host layer's reading of sources a piece at a time: carriage returns
// and NUL bytes dropped wherever they stand, every line ending in a line
// feed, a line longer than a piece read in pieces.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "host/host_io.h"

namespace {

// The pieces of a file holding bytes, each as ReadPiece gives it.
std::vector<std::string> Pieces(const std::string& bytes, int capacity) {
    char path[] = "/tmp/pagino-source-XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(static_cast<ssize_t>(bytes.size()), write(fd, bytes.data(), bytes.size()));
    close(fd);
    auto source = std::make_unique<HostSource>();
    source->fd = -1;
    std::vector<std::string> pieces;
    if (OpenSource(*source, path)) {
        std::vector<char> piece(static_cast<size_t>(capacity) + 1);
        for (int n; (n = ReadPiece(*source, piece.data(), capacity)) >= 0;) pieces.emplace_back(piece.data(), n);
        CloseSource(*source);
    }
    unlink(path);
    return pieces;
}

}  // namespace

// A carriage return or a NUL byte at every place of a line of 40 bytes (the
// reading takes the bytes eight at a time, so every place within such a
// group and across groups): it is dropped, and the line is the other bytes
// with its line feed.  A line feed at every place cuts the line there.
TEST(HostSource, DroppedBytesAndLineEndsAtEveryPlace) {
    const std::string text = "int value = compute(first, second); /**/";   // 40 bytes
    ASSERT_EQ(40u, text.size());
    for (char dropped : {'\r', '\0'}) {
        for (size_t at = 0; at <= text.size(); ++at) {
            std::string line = text;
            line.insert(at, 1, dropped);
            EXPECT_EQ(std::vector<std::string>({text + "\n", "x\n"}), Pieces(line + "\nx\n", 512))
                << static_cast<int>(dropped) << " at " << at;
        }
    }
    for (size_t at = 1; at < text.size(); ++at) {
        std::string lines = text;
        lines.insert(at, 1, '\n');
        EXPECT_EQ(std::vector<std::string>({text.substr(0, at) + "\n", text.substr(at) + "\n"}), Pieces(lines + "\n", 512))
            << "line feed at " << at;
    }
}

// A line longer than a piece comes in pieces of capacity - 1 bytes, the
// last with the line feed; a carriage return and line feed end a line as a
// line feed does, also where the pair falls on a piece's end; a file whose
// last line has no line feed gives that line without one.
TEST(HostSource, LongLinesComeInPieces) {
    const std::string longLine(1200, 'a');
    EXPECT_EQ(std::vector<std::string>({std::string(511, 'a'), std::string(511, 'a'), std::string(178, 'a') + "\n"}),
              Pieces(longLine + "\r\n", 512));
    EXPECT_EQ(std::vector<std::string>({std::string(511, 'b'), "\n", "tail"}),
              Pieces(std::string(511, 'b') + "\r\ntail", 512));
}
