#pragma once
// The host's text watermark: whether it is on and in which mode, from the common settings
// ("watermark/enabled", "watermark/mode").

namespace vtextwatermark {

bool IsWatermarkEnable();
int watermarkMode();
// Asks the watermark server for its configuration. The stand-in has no watermark server:
// returns false.
bool requestCfgsFromServer();

} // namespace vtextwatermark
