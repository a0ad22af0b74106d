#pragma once

// The build's secrets and service settings, in one place. A build for another store or account sets its
// own values here. Nothing that reads them writes them to a log or an event file.

namespace merrowin::engine::BuildSettings {

// The password of the A/B-test groups file.
inline constexpr const char* TEST_DATA_PASSWORD = "#!Rwe%7pbn481TQz";
// The level snapshot and the simulated opponents' files.
inline constexpr const char* SHARED_PASSWORD = "q7&Lw!R2b@Tn5^Ke";
// The app's token at the attribution service.
inline constexpr const char* ATTRIBUTION_APP_TOKEN = "k3vm7tqa9054";
// Whether this is a production build (the attribution service runs in its production environment and
// keeps its own log quiet).
inline constexpr bool PRODUCTION = true;
// Where the support mail goes, and the app's identifier on the store.
inline constexpr const char* SUPPORT_EMAIL = "support@porvanta.example";
inline constexpr const char* STORE_PACKAGE_ID = "com.porvanta.merrowin";
// The DES key (and initialisation vector) of the server-request envelope; 8 letters.
inline constexpr const char* REQUEST_ENCRYPT_KEY = "PfaRteKw";
// The maker's web host of the terms and privacy pages ("terms.html", "privacy.html"), with its slash.
inline constexpr const char* WEB_HOST = "https://porvanta.example/";
// The one-line description of the reminder channel.
inline constexpr const char* REMINDER_CHANNEL_DESCRIPTION = "Reminders to come back and play";

} // namespace merrowin::engine::BuildSettings
