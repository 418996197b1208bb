#pragma once
// The prefilled support e-mail of the deposit dialog, the contact button and the settings popup.

#include <cstdint>
#include <string>

namespace hexfall::ServiceEmail {

// The message body: the player's id, the app version, the device model and the operating system, a
// line of thirty hyphens and the question line.
std::string Body(int32_t userId, const std::string& version, const std::string& model, const std::string& os);
// "mailto:" the support address, subject "Contact us" and the body of this player and machine, percent-
// encoded (RFC 6068).
std::string Address();
// Hands Address() to the desktop's URL opener (no shell). False when nothing could open it.
bool Send();

}  // namespace hexfall::ServiceEmail
