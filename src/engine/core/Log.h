#pragma once
// The game's log: "[level] text" lines on stderr, with a capture sink that tests read.
#include <string>
#include <vector>

namespace zel::Log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, const std::string& line);
inline void Debug(const std::string& line) { Write(Level::Debug, line); }
inline void Info(const std::string& line) { Write(Level::Info, line); }
inline void Warn(const std::string& line) { Write(Level::Warn, line); }
inline void Error(const std::string& line) { Write(Level::Error, line); }

// Lines are kept in memory (for tests and the driver) while capture is on.
void StartCapture();
void StopCapture();
std::vector<std::string> Captured();
bool CapturedContains(const std::string& needle);
void ClearCaptured();

// Quiet mode keeps the console clean (tests); captured lines are still recorded.
void SetConsole(bool on);

}  // namespace zel::Log
