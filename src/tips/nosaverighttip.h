#pragma once
// The tip for a save the server refused for want of the save right.

class QWidget;

// The no-permission tip for server code 400004 and the signed-in user; returns its result.
int showNoSaveRightTip(QWidget *parent);
