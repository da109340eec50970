#pragma once

#include "server_config.h"
#include "signalling.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <optional>
#include <string>

namespace tablebee::server {

/// The one listening port: the room API, the public-IP lookups and Socket.IO (long
/// polling and websocket) over plain TCP or TLS.
class HttpServer {
public:
    HttpServer(asio::io_context &io, Hub &hub, const ServerConfig &config);

    /// Loads the TLS files and binds; the error text says what failed.
    [[nodiscard]] bool start(std::string &error);
    void stop();
    [[nodiscard]] std::uint16_t port() const;

    struct Impl;

private:
    asio::io_context &m_io;
    Hub &m_hub;
    const ServerConfig &m_config;
    asio::ip::tcp::acceptor m_acceptor;
    std::optional<asio::ssl::context> m_tls;
    std::shared_ptr<Impl> m_impl; ///< the connection handlers; lives as long as the server
};

} // namespace tablebee::server
