#pragma once

// The version text of this KorvoServer executable (the one its registration replies
// report), as "--version" prints it.
const char *korvoServerVersion();
