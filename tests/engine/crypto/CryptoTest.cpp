/*
 * Checks hashing, AES-CBC, Base64, random bytes and zlib against fixed vectors, round trips and
 * malformed input. The tests share no state, only a helper that turns hex literals into raw bytes.
 * Refused input is expected to come back as a result that tests false, not as an exception. That
 * is why sealed and random results are asserted before they are dereferenced.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Zlib.h"

namespace {

// Takes two digits at a time, so "2b7e" becomes the bytes 0x2b and 0x7e. An odd last digit is
// dropped by the i + 1 bound, so literals need an even length.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(Digest, MatchesPublishedVectors) {
    EXPECT_EQ(engine::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // Raw forms are the same digest as bytes; bytes past a NUL take part.
    EXPECT_EQ(engine::Md5("abc"), FromHex("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(engine::Sha1("abc").size(), 20u);
    // The explicit length matters: built from the bare literal, both strings would stop at the NUL
    // and be the same "a".
    EXPECT_NE(engine::Md5(std::string("a\0b", 3)), engine::Md5(std::string("a\0c", 3)));
}

// NIST SP800-38A F.2.1 (AES-128) and F.2.5 (AES-256), four CBC blocks; PKCS#7 then adds one whole block.
TEST(AesCbc, EncryptsNistVectorsAndRoundTrips) {
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    struct Case {
        const char* key;
        const char* cipher;
    } cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string key = FromHex(c.key);
        auto sealed = engine::AesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(sealed);
        ASSERT_EQ(sealed->size(), 80u);
        // The vectors hold no padding, so only the first 64 of the 80 bytes are compared; the
        // fifth block is checked by the decryption that follows.
        EXPECT_EQ(engine::ToHex(sealed->substr(0, 64)), c.cipher);
        EXPECT_EQ(engine::AesCbcDecrypt(key, iv, *sealed), plain);

        const std::string text = "Tiếng Việt – not whole blocks";
        // This text takes 35 bytes in UTF-8, so 13 bytes of padding bring it to 48, and decryption
        // must strip exactly those.
        auto small = engine::AesCbcEncrypt(key, iv, text);
        ASSERT_TRUE(small);
        EXPECT_EQ(small->size() % 16, 0u);
        EXPECT_EQ(engine::AesCbcDecrypt(key, iv, *small), text);
        // Empty text still gains a full block of padding, which lets decryption tell a sealed
        // empty string from no data at all.
        auto empty = engine::AesCbcEncrypt(key, iv, "");
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->size(), 16u);
        EXPECT_EQ(engine::AesCbcDecrypt(key, iv, *empty), "");
    }
}

TEST(AesCbc, ReportsBadDecryptInsteadOfThrowing) {
    const std::string key(16, 'k');
    const std::string iv(16, 'i');
    auto sealed = engine::AesCbcEncrypt(key, iv, "secret save data");
    ASSERT_TRUE(sealed);
    std::string tampered = *sealed;
    // The text is exactly 16 bytes, so the sealed form is 32 and its last block is pure padding.
    // One changed bit there scrambles the whole block on decryption, and the padding check fails.
    tampered.back() ^= 0x01;
    EXPECT_FALSE(engine::AesCbcDecrypt(key, iv, tampered));
    // A wrong key shows only through broken padding, which another key could produce correctly by
    // chance. Fixed key, IV and text keep the outcome the same on every run.
    EXPECT_FALSE(engine::AesCbcDecrypt(std::string(16, 'x'), iv, *sealed));
    EXPECT_FALSE(engine::AesCbcDecrypt(key, iv, sealed->substr(0, 15)));  // not whole blocks
    // Valid output holds at least one padding block, so zero bytes cannot be a sealed empty
    // string.
    EXPECT_FALSE(engine::AesCbcDecrypt(key, iv, ""));
    EXPECT_FALSE(engine::AesCbcEncrypt(std::string(24, 'k'), iv, "x"));   // AES-192 is not offered
    // CBC mixes the IV into the first block, so it has to be 16 bytes long, whatever the key size.
    EXPECT_FALSE(engine::AesCbcEncrypt(key, std::string(8, 'i'), "x"));
}

TEST(Base64, EncodesAndDecodesWithPadding) {
    // The cases cover each remainder of the length modulo three: "abc" needs no padding, "ab" one
    // '=' and "a" two. The bytes 00 ff 10 regroup into the six-bit values 0, 15, 60 and 16, giving
    // "AP8Q".
    struct Case {
        std::string raw, text;
    } cases[] = {{"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""},
                 {std::string("\0\xff\x10", 3), "AP8Q"}, {"Việt", "Vmnhu4d0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::Base64Encode(c.raw), c.text);
        EXPECT_EQ(engine::Base64Decode(c.text), c.raw);
    }
    // 200000 leaves remainder 2 when divided by 3, so the long text also ends in padding. As 7 is
    // odd, i * 7 cut to a byte runs through all 256 values.
    std::string big(200000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(big)), big);
}

TEST(Base64, RejectsMalformedText) {
    // Decoding is strict: missing or misplaced padding, whitespace, characters outside the
    // alphabet and two padded texts joined together are each refused, not skipped or repaired.
    for (const char* bad : {"YWJ", "YW=j", "Y===", "YWJj\n", " YWJj", "YW*j", "====", "YQ==YQ=="}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Base64Decode(bad));
    }
}

TEST(SecureRandom, GivesFreshBytesOfTheAskedLength) {
    auto a = engine::SecureRandomBytes(16);
    auto b = engine::SecureRandomBytes(16);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 16u);
    // Two honest 16-byte draws match with a chance of 1 in 2^128, so equality would mean a
    // repeated source.
    EXPECT_NE(*a, *b);
    EXPECT_EQ(engine::SecureRandomHex(8).size(), 16u);
}

TEST(Zlib, RoundTripsAndWritesRfc1950Streams) {
    std::string text;
    // Only 37 different lines occur, so the text is repetitive enough for the size bound below to
    // hold.
    for (int i = 0; i < 5000; ++i) text += "level " + std::to_string(i % 37) + " Việt\n";
    const std::string packed = engine::ZlibCompress(text);
    // Two header bytes and a four-byte checksum are the least a zlib stream carries around its
    // data.
    ASSERT_GE(packed.size(), 6u);
    EXPECT_LT(packed.size(), text.size() / 4);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]) & 0x0f, 8);  // CM = deflate
    // The two header bytes, read high byte first, must be a multiple of 31: 0x789c is 30876, or 31
    // * 996. The casts keep a byte above 0x7f from turning negative.
    EXPECT_EQ(((static_cast<unsigned char>(packed[0]) << 8) | static_cast<unsigned char>(packed[1])) % 31, 0);
    EXPECT_EQ(engine::ZlibDecompress(packed), text);
    EXPECT_EQ(engine::ZlibDecompress(engine::ZlibCompress("")), "");
    EXPECT_EQ(engine::ZlibDecompress(engine::ZlibCompress(text, 0)), text);
}

TEST(Zlib, ReportsDamagedStreams) {
    const std::string packed = engine::ZlibCompress("some bytes worth keeping, some bytes worth keeping");
    std::string flipped = packed;
    flipped[flipped.size() - 1] ^= 0x55;  // Adler-32 no longer matches
    // Cutting three bytes leaves the checksum incomplete, and the added "x" shows that the stream
    // must end exactly where the input does.
    for (const std::string& bad : {std::string("not zlib at all"), std::string(), packed.substr(0, packed.size() - 3),
                                   flipped, packed + "x"}) {
        SCOPED_TRACE(engine::ToHex(bad));
        EXPECT_FALSE(engine::ZlibDecompress(bad));
    }
    // A stream that inflates past the allowed size is refused rather than grown without bound.
    EXPECT_FALSE(engine::ZlibDecompress(engine::ZlibCompress(std::string(100000, 'z')), 1000));
}

}  // namespace
