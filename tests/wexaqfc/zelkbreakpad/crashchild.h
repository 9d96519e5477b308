#pragma once

// The child side of the crash tests: arms a handler on a folder and crashes in the way the
// mode names. Arguments after the flag: mode, dump folder, marker file, reporter program
// ("-" for none), reporter flag ("0" or "1").
inline constexpr char kCrashChildFlag[] = "--crash-child";
// A reporter run writes its arguments, one a line, to the file this variable names.
inline constexpr char kReporterOutVariable[] = "ZELKTEST_REPORTER_OUT";

inline constexpr char kChildApplication[] = "ZelkCrashChild";
inline constexpr char kChildVersion[] = "3.4.5";
inline constexpr char kChildCompany[] = "Acme Video";
inline constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

int runCrashChild(int argc, char **argv);
int recordReporterArguments(const char *outFile, int argc, char **argv);
