/*
 * Decides which address the public-IP lookup hands back to a caller. Public callers get their own
 * address. Callers from loopback, private, link-local or unique-local ranges get the configured
 * site address, or else the server address they connected to. IPv4-mapped IPv6 addresses are first
 * turned into plain IPv4 so that the range checks see them.
 */
#include "site_address.h"

#include "server_config.h"

namespace tablebee::server {

namespace {

boost::asio::ip::address unmapped(boost::asio::ip::address a)
{
    if (a.is_v6() && a.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, a.to_v6());
    return a;
}

} // namespace

bool isSiteLocal(const boost::asio::ip::address &address)
{
    const auto a = unmapped(address);
    if (a.is_loopback())
        return true;
    if (a.is_v4()) {
        const auto b = a.to_v4().to_bytes();
        // Masking the second byte with 0xF0 accepts 16 through 31. For example, 172.20.x.x gives
        // 20 & 0xF0 = 16.
        return b[0] == 10                                   // 10.0.0.0/8
            || (b[0] == 172 && (b[1] & 0xF0) == 16)         // 172.16.0.0/12
            || (b[0] == 192 && b[1] == 168)                 // 192.168.0.0/16
            || (b[0] == 169 && b[1] == 254);                // 169.254.0.0/16
    }
    const auto v6 = a.to_v6();
    // Masking the first byte with 0xFE covers both fc and fd, which together make the /7 range.
    return v6.is_link_local() || (v6.to_bytes()[0] & 0xFE) == 0xFC; // fe80::/10, fc00::/7
}

std::string lookupAnswer(const boost::asio::ip::address &caller, const boost::asio::ip::address &reachedAt,
                         const ServerConfig &config)
{
    const auto from = unmapped(caller);
    if (!isSiteLocal(from))
        return from.to_string();
    if (!config.siteAddress.empty())
        return config.siteAddress;
    // The address the socket was reached at, unmapped so that an IPv4 client on a dual-stack
    // socket gets IPv4 text.
    return unmapped(reachedAt).to_string();
}

} // namespace tablebee::server
