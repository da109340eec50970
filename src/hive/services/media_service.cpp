/*
 * Holds the room's media in two maps keyed by media id, one for local and one for remote entries.
 * Remote entries are added by registerRemoteMedia, one per track, and removed by id, by peer, or
 * all at once by disposeAll.
 */
#include "media_service.h"

#include "hive_logging.h"

namespace tablebee::hive {

void MediaService::registerRemoteMedia(const QString &mediaId, const QString &peerId, const MediaStream &stream,
                                       const MediaStreamTrack &track)
{
    // Any track kind other than "video" is recorded as audio; a repeated media id replaces the
    // earlier entry.
    HiveMedia media{mediaId,
                    track.kind == QLatin1String("video") ? HiveMediaType::videoCamera : HiveMediaType::audio,
                    HiveMediaState::active,
                    stream,
                    track,
                    peerId};
    qCInfo(lcHive).noquote() << "remote media" << media.toString();
    m_remote.insert_or_assign(mediaId, std::move(media));
}

QList<HiveMedia> MediaService::getAllLocalMedia() const
{
    QList<HiveMedia> out;
    for (const auto &[id, media] : m_local)
        out.append(media);
    return out;
}

Result<Done> MediaService::destroyMedia(const QString &mediaId)
{
    // Local tracks would be stopped by the engine that made them; this application has none.
    if (m_local.erase(mediaId) == 0)
        return fail(QStringLiteral("Media not found: ") + mediaId);
    return Done{};
}

void MediaService::removeRemoteMedia(const QString &mediaId)
{
    m_remote.erase(mediaId);
}

void MediaService::removeRemoteMediaOf(const QString &peerId)
{
    // Removes every remote entry whose peerId matches, whatever its media id.
    std::erase_if(m_remote, [&](const auto &entry) { return entry.second.peerId == peerId; });
}

void MediaService::disposeAll()
{
    // The ids are copied first, because destroyMedia erases from m_local and would invalidate a
    // loop over it.
    std::vector<QString> local;
    for (const auto &[id, media] : m_local)
        local.push_back(id);
    for (const auto &id : local)
        (void)destroyMedia(id);
    m_remote.clear();
    m_local.clear();
}

} // namespace tablebee::hive
