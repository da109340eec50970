#pragma once

#include <boost/asio/ip/address.hpp>

#include <string>

namespace tablebee::server {

struct ServerConfig;

/// Whether an address belongs to a network of its own: loopback, the private IPv4 ranges,
/// link-local, and IPv6 unique-local (IPv4-mapped IPv6 taken as IPv4). No such caller can
/// reach a server across the internet, so such callers are devices of the server's own site.
[[nodiscard]] bool isSiteLocal(const boost::asio::ip::address &address);

/// What the public-IP lookup answers a caller, which names the room its devices share. A
/// caller from the internet gets its own (public) address: the devices of one restaurant
/// share it behind their router, and restaurants stay apart. A caller on the server's own
/// network gets the site's address — the configured `siteAddress`, else the server address it
/// connected to — so that the devices of a back-office server meet in one room although each
/// has an address of its own, and a second network served through another address of the
/// server gets a room of its own.
[[nodiscard]] std::string lookupAnswer(const boost::asio::ip::address &caller, const boost::asio::ip::address &reachedAt,
                                       const ServerConfig &config);

} // namespace tablebee::server
