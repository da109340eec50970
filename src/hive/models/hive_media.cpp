/*
 * Gives media types and states their readable names, and builds the text form of a media track
 * from its id, type, state and peer.
 */
#include "hive_media.h"

namespace tablebee::hive {

QString nameOf(HiveMediaType type)
{
    return type == HiveMediaType::videoCamera ? QStringLiteral("HiveMediaType.videoCamera")
                                              : QStringLiteral("HiveMediaType.audio");
}

QString nameOf(HiveMediaState)
{
    return QStringLiteral("HiveMediaState.active");
}

QString HiveMedia::toString() const
{
    return QStringLiteral("HiveMedia(id: %1, type: %2, state: %3, peerId: %4)")
        .arg(id, nameOf(type), nameOf(state), peerId);
}

} // namespace tablebee::hive
