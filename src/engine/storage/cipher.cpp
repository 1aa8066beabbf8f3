/*
 * Seals UTF-8 text into a Base64 envelope and opens it again, with OpenSSL doing the AES work.
 * Sealing checks its input, draws a random vector, encrypts, and encodes vector and cipher text
 * together; opening takes the same steps backwards and checks the UTF-8 last. Both sides rely on
 * the vector filling the first block and on the same key bytes, so a change to the layout must be
 * made in both. Calls share only constant tables.
 */
#include "engine/storage/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kBlockBytes = 16;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Lets unique_ptr free the OpenSSL context on every early return.
struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Unsigned bytes matter beyond OpenSSL's signatures: where char is signed, a byte above 127 would
// sign-extend and spoil the shifts in base64_encode().
const unsigned char* bytes_of(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* bytes_of(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

}  // namespace

const char* to_string(OpenError error) {
  switch (error) {
    case OpenError::none: return "none";
    case OpenError::bad_base64: return "bad Base64";
    case OpenError::too_short: return "too short";
    case OpenError::bad_padding: return "bad padding";
    case OpenError::not_utf8: return "not UTF-8";
    case OpenError::bad_key: return "bad key";
  }
  return "unknown";
}

std::string base64_encode(std::string_view bytes) {
  // Each started group of three bytes takes four characters, so 4 bytes give (4 + 2) / 3 * 4 = 8.
  // Filling with '=' up front means the tail code writes only the places that carry data.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  const unsigned char* p = bytes_of(bytes);
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, o += 4) {
    // Three bytes form one 24-bit number, cut from the top into four 6-bit indexes: "Man" gives
    // 19, 22, 5, 46, which is "TWFu".
    const std::uint32_t v = (std::uint32_t{p[i]} << 16) | (std::uint32_t{p[i + 1]} << 8) | p[i + 2];
    o[0] = kAlphabet[(v >> 18) & 63];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = kAlphabet[(v >> 6) & 63];
    o[3] = kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing low bytes count as zero bits. One byte left over gives two characters, so "M"
    // becomes "TQ=="; two give three characters and one '='.
    const std::uint32_t v = (std::uint32_t{p[i]} << 16) | (rest == 2 ? std::uint32_t{p[i + 1]} << 8 : 0);
    o[0] = kAlphabet[(v >> 18) & 63];
    o[1] = kAlphabet[(v >> 12) & 63];
    if (rest == 2) o[2] = kAlphabet[(v >> 6) & 63];
  }
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  // Sextet values; kSkip for white space, kPad for '=', kBad for anything else.
  static constexpr std::int8_t kBad = -1, kSkip = -2, kPad = -3;
  // Built at compile time from kAlphabet, so encoder and decoder cannot drift apart.
  static constexpr auto table = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(kBad);
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    for (unsigned char c : {' ', '\t', '\n', '\r', '\v', '\f'}) t[c] = kSkip;
    t['='] = kPad;
    return t;
  }();

  std::string out;
  // An upper bound, cut to the real length at the end: 8 characters reserve 9 bytes and decode to
  // at most 6.
  out.resize(text.size() / 4 * 3 + 3);
  std::size_t o = 0;
  std::uint32_t acc = 0;
  int have = 0;     // sextets in the current quantum
  int padding = 0;  // '=' seen so far
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    // Fast path: four data characters at a quantum boundary.
    if (have == 0 && padding == 0 && i + 4 <= n) {
      const int a = table[p[i]], b = table[p[i + 1]], c = table[p[i + 2]], d = table[p[i + 3]];
      // The three markers are negative, so one of them among the four makes the OR negative. The
      // slow path then takes the characters singly.
      if ((a | b | c | d) >= 0) {
        const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) | (static_cast<std::uint32_t>(b) << 12) |
                                (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
        out[o++] = static_cast<char>((v >> 16) & 0xFF);
        out[o++] = static_cast<char>((v >> 8) & 0xFF);
        out[o++] = static_cast<char>(v & 0xFF);
        i += 4;
        continue;
      }
    }
    const int v = table[p[i++]];
    if (v == kSkip) continue;
    if (v == kBad) return std::nullopt;
    if (v == kPad) {
      // Padding only in the last two places of a quantum that holds at least two sextets.
      if (have + padding < 2) return std::nullopt;
      ++padding;
      // "TQ===" fails here with 2 + 3 = 5 places; "TQ=" has too few and fails after the loop.
      if (have + padding > 4) return std::nullopt;
      continue;
    }
    if (padding > 0) return std::nullopt;  // data after padding
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    if (++have == 4) {
      out[o++] = static_cast<char>((acc >> 16) & 0xFF);
      out[o++] = static_cast<char>((acc >> 8) & 0xFF);
      out[o++] = static_cast<char>(acc & 0xFF);
      acc = 0;
      have = 0;
    }
  }
  if (padding > 0) {
    if (have + padding != 4) return std::nullopt;
    // Two sextets hold 12 bits, of which the top 8 are data: "TQ==" leaves 0x4D0, and dropping 4
    // bits gives 0x4D, "M". Three hold 18 bits with 16 of data, hence the shifts by 10 and 2.
    if (have == 2) {
      out[o++] = static_cast<char>((acc >> 4) & 0xFF);
    } else {  // have == 3
      out[o++] = static_cast<char>((acc >> 10) & 0xFF);
      out[o++] = static_cast<char>((acc >> 2) & 0xFF);
    }
  } else if (have != 0) {
    return std::nullopt;  // unpadded tail
  }
  out.resize(o);
  return out;
}

std::string seal_text(std::string_view key_string, std::string_view plain_utf8) {
  // OpenSSL gets only a pointer and reads 16 bytes from it, so a shorter key string would be read
  // past its end.
  if (key_string.size() < kKeyBytes) return {};
  if (!valid_utf8(plain_utf8)) return {};
  // OpenSSL takes and returns lengths as int; the margin leaves room for the added blocks.
  if (plain_utf8.size() > static_cast<std::size_t>(INT_MAX) - 2 * kBlockBytes) return {};

  std::array<unsigned char, kBlockBytes> iv{};
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) return {};

  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return {};
  if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, bytes_of(key_string), iv.data()) != 1) {
    return {};
  }
  // Stored bytes: the vector, then at most one block more cipher text than plain text.
  std::string stored(kBlockBytes + plain_utf8.size() + kBlockBytes, '\0');
  std::copy(iv.begin(), iv.end(), stored.begin());
  int n1 = 0;
  if (EVP_EncryptUpdate(ctx.get(), bytes_of(stored) + kBlockBytes, &n1, bytes_of(plain_utf8),
                        static_cast<int>(plain_utf8.size())) != 1) {
    return {};
  }
  int n2 = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), bytes_of(stored) + kBlockBytes + n1, &n2) != 1) return {};
  // For 20 bytes of text the update writes 16 and the final call 16 more with the padding, so the
  // buffer shrinks from 52 to 48 bytes.
  stored.resize(kBlockBytes + static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
  return base64_encode(stored);
}

OpenResult open_text(std::string_view key_string, std::string_view sealed_base64) {
  const auto fail = [](OpenError e) { return OpenResult{{}, e}; };
  if (key_string.size() < kKeyBytes) return fail(OpenError::bad_key);
  const auto stored = base64_decode(sealed_base64);
  if (!stored) return fail(OpenError::bad_base64);
  // Even empty text seals to 32 bytes, because PKCS#7 then adds a whole block of padding.
  if (stored->size() < kBlockBytes + kBlockBytes) return fail(OpenError::too_short);
  const std::size_t cipher_len = stored->size() - kBlockBytes;
  if (cipher_len % kBlockBytes != 0 || cipher_len > static_cast<std::size_t>(INT_MAX)) {
    return fail(OpenError::bad_padding);
  }

  CipherCtx ctx(EVP_CIPHER_CTX_new());
  // Failures of OpenSSL itself are also reported as bad_padding; OpenError has no separate value
  // for them.
  if (!ctx) return fail(OpenError::bad_padding);
  const unsigned char* in = bytes_of(*stored);
  if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, bytes_of(key_string), in) != 1) {
    return fail(OpenError::bad_padding);
  }
  // The spare block is there because OpenSSL may need room for one block beyond the input length
  // when decrypting.
  std::string plain(cipher_len + kBlockBytes, '\0');
  int n1 = 0;
  if (EVP_DecryptUpdate(ctx.get(), bytes_of(plain), &n1, in + kBlockBytes, static_cast<int>(cipher_len)) != 1) {
    return fail(OpenError::bad_padding);
  }
  int n2 = 0;
  // The update holds back the last block; this call checks its padding and releases what remains
  // of the text.
  if (EVP_DecryptFinal_ex(ctx.get(), bytes_of(plain) + n1, &n2) != 1) return fail(OpenError::bad_padding);
  plain.resize(static_cast<std::size_t>(n1) + static_cast<std::size_t>(n2));
  // A wrong key can produce valid padding by chance, for instance when the last byte comes out as
  // 1, so the text itself is checked too.
  if (!valid_utf8(plain)) return fail(OpenError::not_utf8);
  return OpenResult{std::move(plain), OpenError::none};
}

}  // namespace engine
