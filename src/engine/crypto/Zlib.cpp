/*
 * Compresses and inflates whole strings in memory by looping over zlib's streaming calls. Both
 * loops keep inAt as input already handed to zlib and outAt as output already written, refill once
 * zlib has used up its piece, and double the buffer when it is full. Compression throws on
 * failure, while decompression returns nullopt and never grows past maxSize.
 */
#include "engine/crypto/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace engine {
namespace {

// zlib counts in uInt; long buffers are fed in pieces of at most this size.
constexpr size_t kPiece = size_t{1} << 30;

}  // namespace

std::string ZlibCompress(std::string_view bytes, int level) {
    z_stream zs{};
    if (deflateInit(&zs, std::clamp(level, -1, 9)) != Z_OK) throw std::runtime_error("deflateInit failed");
    std::string out;
    // A first guess sized from the first piece only; longer inputs rely on the doubling below.
    out.resize(deflateBound(&zs, static_cast<uLong>(std::min(bytes.size(), kPiece))) + 64);
    size_t inAt = 0;
    size_t outAt = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && inAt < bytes.size()) {
            const size_t n = std::min(kPiece, bytes.size() - inAt);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + inAt));
            zs.avail_in = static_cast<uInt>(n);
            inAt += n;
        }
        if (outAt == out.size()) out.resize(out.size() * 2);
        // Set again each round because resize may move the buffer.
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + outAt);
        zs.avail_out = static_cast<uInt>(std::min(kPiece, out.size() - outAt));
        const uInt before = zs.avail_out;
        // inAt moves on when a piece is handed over, so Z_FINISH already accompanies the last
        // piece, and an empty input finishes without any refill.
        rc = deflate(&zs, inAt == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        outAt += before - zs.avail_out;
        // Z_BUF_ERROR only means no progress was possible this round, so the loop goes on.
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
            deflateEnd(&zs);
            throw std::runtime_error("deflate failed");
        }
    }
    deflateEnd(&zs);
    out.resize(outAt);
    return out;
}

std::optional<std::string> ZlibDecompress(std::string_view stream, size_t maxSize) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    std::string out;
    // A 10-byte stream starts with 256 bytes of output, a 1000-byte one with 4000, both capped by
    // maxSize.
    out.resize(std::min(maxSize, std::max<size_t>(stream.size() * 4, 256)));
    size_t inAt = 0;
    size_t outAt = 0;
    int rc = Z_OK;
    bool ok = false;
    for (;;) {
        if (zs.avail_in == 0 && inAt < stream.size()) {
            const size_t n = std::min(kPiece, stream.size() - inAt);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data() + inAt));
            zs.avail_in = static_cast<uInt>(n);
            inAt += n;
        }
        if (outAt == out.size()) {
            // Full at the limit with no end of stream seen: ok stays false and the caller gets
            // nullopt.
            if (out.size() >= maxSize) break;
            out.resize(std::min(maxSize, out.size() * 2));
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + outAt);
        zs.avail_out = static_cast<uInt>(std::min(kPiece, out.size() - outAt));
        const uInt before = zs.avail_out;
        rc = inflate(&zs, Z_NO_FLUSH);
        outAt += before - zs.avail_out;
        if (rc == Z_STREAM_END) {
            ok = zs.avail_in == 0 && inAt == stream.size();  // bytes after the stream mean damage
            break;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inAt == stream.size()) break;  // truncated
        if (rc != Z_OK && rc != Z_BUF_ERROR) break;
    }
    inflateEnd(&zs);
    if (!ok) return std::nullopt;
    out.resize(outAt);
    return out;
}

}  // namespace engine
