#pragma once

// Fixed values of the desktop executable.
namespace App {

constexpr char kApplicationName[] = "Tiven";
constexpr char kOrganisationName[] = "Bexwood";
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 1;
constexpr int kVersionPatch = 1;
constexpr char kLoggingRules[] = "korvo.*.debug=true\nkorvo.*.info=true\nbex.*.debug=false";
constexpr char kPluginIID[] = "Bexwood.KorvoPlugin";
constexpr char kCorePluginName[] = "core";
constexpr char kShareFolder[] = "/../share";
constexpr char kPluginFolderWord[] = "/plugins/";
constexpr char kOverrideLanguageKey[] = "General/OverrideLanguage";
constexpr char kFallbackLocale[] = "zh_CN";
constexpr int kHandOverTimeoutMs = 5000;

} // namespace App
