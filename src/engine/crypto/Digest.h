#pragma once
// Message digests on OpenSSL's EVP interface. Bytes travel in std::string (any byte value allowed).

#include <string>
#include <string_view>

namespace engine {

// MD5 of data: 16 raw bytes. Any thread.
std::string Md5(std::string_view data);
// MD5 of data as 32 lower-case hex digits.
std::string Md5Hex(std::string_view data);
// SHA-1 of data: 20 raw bytes.
std::string Sha1(std::string_view data);
// SHA-1 of data as 40 lower-case hex digits.
std::string Sha1Hex(std::string_view data);
// Bytes as lower-case hex, two digits per byte.
std::string ToHex(std::string_view bytes);

}  // namespace engine
