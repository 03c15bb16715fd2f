#pragma once
// Format codes of the host's applications, each in its own numbering.

namespace vformat {

// Word processor (follows the published WdSaveFormat values where they exist).
constexpr int ZelDocument = 0;
constexpr int ZelPlainText = 2;
constexpr int ZelOpenXml = 12;
constexpr int ZelOpenXmlMacro = 13;
constexpr int ZelProtected = 0x40000027;

// Presentation.
constexpr int VokOpenXml = 6;
constexpr int VokOpenXmlMacro = 7;
constexpr int VokProtected = 29;

// Spreadsheet.
constexpr int UxOpenXml = 10;
constexpr int UxOpenXmlMacro = 11;
constexpr int UxProtected = 28;

// PDF viewer: one format; its protection save sets field 8 of ZelSaveParams.
constexpr int PdfDocument = 0;
constexpr int PdfProtected = 0;

// Full control of a principal.
constexpr unsigned int FullControlRights = 0xDF;

} // namespace vformat
