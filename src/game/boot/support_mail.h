#pragma once
// The support mail of the options screen: its subject, its body of device facts and its link.
// The device identifier is the guest login's only credential, so it never leaves the device: the
// "ID: " line carries the reordering of a one-way digest of it (SHA-256, first 32 hex digits).
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace pawspa {

// Setting: the support address.
inline constexpr const char* kSupportMailKey = "support_mail";
inline constexpr const char* kDefaultSupportMail = "support@pawspa.example.com";

// URL escaping (letters, digits and "-_.~" kept, a space as "%20", every other byte as %XX).
std::string MyEscapeURL(std::string_view text);
// The identifier's characters taken at i mod the remaining length, i = 0, 1, ..., "-" dropped.
std::string Reorder_Identifier(std::string_view id);
// The first 32 hex digits of the identifier's SHA-256.
std::string Identifier_Digest(std::string_view id);

// The body's lines (CR LF each) as written before escaping.
std::string Support_Mail_Body(engine::World& world);
// "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body.
std::string Support_Mail_Link(engine::World& world);

}  // namespace pawspa
