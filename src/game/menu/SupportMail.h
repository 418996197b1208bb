#pragma once
// The prefilled support e-mail, handed to the desktop's mail program as a mailto: link (no shell; every
// field percent-encoded). The settings popup's mail button goes through OpenSupportMail only, so the
// deposit dialog's composer can take its place in one spot.

#include <string>

namespace hexfall {

// The support address: the live payment configuration's, else the configured default.
std::string SupportMailAddress();
// "ID:<user id>\nVersion:<app>\nModel:<model>\n<os>\n" + 30 hyphens + "\nPlease tell us how can we help you:\n".
std::string SupportMailBody();
// Opens a new message to the support address, subject "Contact us", with SupportMailBody. False when no
// opener took it (logged).
bool OpenSupportMail();

}  // namespace hexfall
