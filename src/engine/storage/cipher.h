#pragma once
// The envelope of every local save file:
//   file text = standard Base64 (with padding, no line breaks) of IV(16 random bytes) + cipher text,
//   cipher text = AES-128-CBC with PKCS#7 padding of the UTF-8 plain text,
//   key = the first 16 bytes of the save-file key setting.
// A fresh vector is drawn for every seal, so two seals of one text differ.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class OpenError { none, bad_base64, too_short, bad_padding, not_utf8, bad_key };

const char* to_string(OpenError error);

struct OpenResult {
  std::string text;  // the plain text; empty unless ok()
  OpenError error = OpenError::none;
  bool ok() const { return error == OpenError::none; }
};

// key_string: the save-file key setting; its first 16 bytes are the AES-128 key.
// Returns the Base64 file text, or an empty string when the key string is shorter than
// 16 bytes, plain_utf8 is not valid UTF-8 (it could never be opened again) or the random
// source or cipher fails. An empty result is never a valid envelope, so callers can test it.
std::string seal_text(std::string_view key_string, std::string_view plain_utf8);

// Reverses seal_text. Every failure is reported by its own error and leaves text empty:
//   bad_key      the key string is shorter than 16 bytes
//   bad_base64   the text is not standard Base64 (ASCII white space is skipped)
//   too_short    fewer bytes than one vector and one cipher block
//   bad_padding  the cipher text is not whole blocks or its PKCS#7 padding is wrong
//                (what a wrong key or a damaged file usually gives)
//   not_utf8     the deciphered bytes are not valid UTF-8
OpenResult open_text(std::string_view key_string, std::string_view sealed_base64);

// Standard Base64 (RFC 4648 alphabet "+/", "=" padding, no line breaks).
std::string base64_encode(std::string_view bytes);
// Accepts standard Base64 with its padding; ASCII white space anywhere is skipped.
// nullopt for any other character, a wrong length or misplaced padding.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace engine
