#pragma once

#include "models/hive_media.h"
#include "util/result.h"

#include <QList>

#include <map>

namespace tablebee::hive {

/// The media of the room: what this device publishes (nothing in this application) and one
/// entry per track of each stream a peer sends.
///
/// Threads: the UI thread only.
class MediaService {
public:
    void registerRemoteMedia(const QString &mediaId, const QString &peerId, const MediaStream &stream,
                             const MediaStreamTrack &track);
    [[nodiscard]] QList<HiveMedia> getAllLocalMedia() const;
    /// Fails with "Media not found: " + id for an id that is not local media.
    Result<Done> destroyMedia(const QString &mediaId);
    void removeRemoteMedia(const QString &mediaId);
    /// Removes every remote entry of `peerId` (its link is gone).
    void removeRemoteMediaOf(const QString &peerId);
    void disposeAll();

    [[nodiscard]] const std::map<QString, HiveMedia> &remoteMedia() const { return m_remote; }

private:
    std::map<QString, HiveMedia> m_local;
    std::map<QString, HiveMedia> m_remote;
};

} // namespace tablebee::hive
