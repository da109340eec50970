#pragma once

#include <QLoggingCategory>

// The GStreamer engine's category: "tablebee.webrtc".
Q_DECLARE_LOGGING_CATEGORY(lcWebRtcGst)
