#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tablebee::server {

/// One Engine.IO packet in text form, shared by every recipient of a relayed message.
using Outgoing = std::shared_ptr<const std::string>;

/// What the hub tells the other instances that share its rooms, and asks them. Rooms are
/// named by the hub's room key ("<app key>/<room key>"); everything runs on the event loop.
/// The bus delivers what the others send through Hub::deliverRemote and Hub::remotePeerGone.
class RoomBus {
public:
    virtual ~RoomBus() = default;

    /// A peer is about to join `room` here; `done(true)` when the room, counted over every
    /// instance, has a place for it (it is then a member everywhere), `done(false)` when it
    /// is full. Called back exactly once, possibly at once; without the other instances
    /// (Redis unreachable) the peer is admitted on the local count alone.
    virtual void admit(const std::string &room, const std::string &peerId, std::uint32_t limit,
                       std::function<void(bool admitted)> done) = 0;
    /// A member of this instance left `room` (its local members have heard "bye").
    virtual void left(const std::string &room, const std::string &peerId) = 0;
    /// A message of the local member `senderPeer`, to every member of the room on the other
    /// instances or to `target` alone. False when it cannot go (no Redis), logged by the bus.
    virtual bool publish(const std::string &room, const std::string &senderPeer, const std::optional<std::string> &target,
                         const Outgoing &packet) = 0;
    /// Whether `peerId` is a member of `room` on another instance, as far as this one knows.
    [[nodiscard]] virtual bool hasRemotePeer(const std::string &room, const std::string &peerId) const = 0;
};

} // namespace tablebee::server
