#pragma once
// The payment centre's wire helpers: form and query parsing, Base64, the MD5 request signature and the
// AES-CBC encipherment of card page scripts. Independent of the game's own client code on purpose, so the
// stand-in checks the client rather than agreeing with it by construction.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace paycentre {

// Parameters in the order they arrived; a key may appear more than once.
using Params = std::vector<std::pair<std::string, std::string>>;

// Standard Base64 with "=" padding.
std::string Base64Encode(std::string_view bytes);

// 32 lower-case hex digits of the MD5 digest of bytes.
std::string Md5Hex(std::string_view bytes);

// The text that gets signed: every pair except "signature", stably sorted by key (byte order), each written
// as Base64(key) + Base64(value) + "&", then the secret. Holds the secret and card data: never log it.
std::string SigningText(const Params& params, std::string_view secret);

// Lower-case hex MD5 of SigningText.
std::string Signature(const Params& params, std::string_view secret);

// Decodes %XX escapes (malformed ones stay as they are); '+' becomes a space only when plusIsSpace.
std::string PercentDecode(std::string_view text, bool plusIsSpace);

// Splits "a=1&b=2" into pairs, decoding each side. Empty pieces are skipped; a piece without '=' is a key
// with an empty value.
Params ParseUrlEncoded(std::string_view text, bool plusIsSpace);

// Percent-encodes everything but unreserved characters (for addresses this server hands out).
std::string PercentEncode(std::string_view text);

// AES-CBC with PKCS#7 padding of plaintext, key and IV as raw bytes (key 16, 24 or 32 bytes, IV 16 bytes),
// returned as standard Base64. Empty text when the key or IV has the wrong length.
std::string AesCbcEncryptBase64(std::string_view key, std::string_view iv, std::string_view plaintext);

// First value of key, or nullptr.
const std::string* FindParam(const Params& params, std::string_view key);

}  // namespace paycentre
