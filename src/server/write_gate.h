#pragma once

#include <boost/asio/associated_allocator.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tablebee::server {

/// The header of one unmasked, unfragmented text frame of `length` payload bytes: what a
/// server writes before a message's text.
struct FrameHeader {
    std::array<unsigned char, 10> bytes{};
    std::uint8_t size = 0;

    explicit FrameHeader(std::uint64_t length)
    {
        bytes[0] = 0x81; // FIN, text
        if (length < 126) {
            bytes[1] = static_cast<unsigned char>(length);
            size = 2;
        } else if (length <= 0xffff) {
            bytes[1] = 126;
            bytes[2] = static_cast<unsigned char>(length >> 8);
            bytes[3] = static_cast<unsigned char>(length);
            size = 4;
        } else {
            bytes[1] = 127;
            for (int i = 0; i < 8; ++i)
                bytes[2 + i] = static_cast<unsigned char>(length >> (8 * (7 - i)));
            size = 10;
        }
    }
};

/// The layer between a websocket stream and its socket that lets us write several whole
/// frames of our own in one gathered write beside the stream.
///
/// The websocket stream writes by itself from inside its reads (the answer to a ping, the
/// close frame that answers a close) and knows nothing of our writes: its bytes must never
/// land inside our frames, nor ours inside its. Every write of the stream passes through
/// here: while one of our gathered writes is under way, the stream's writes wait and start
/// when it ends; ours start only when none of the stream's is under way (`waitIdle`). The
/// stream continues a partly written frame from the completion of its previous write, so a
/// frame of the stream is never cut by ours either.
///
/// Everything runs on one thread (the server's io_context).
template <typename Next>
class WriteGate {
public:
    using next_layer_type = Next;
    using executor_type = typename Next::executor_type;

    explicit WriteGate(Next &&next)
        : m_next(std::move(next))
        , m_idle(m_next.get_executor())
    {
    }
    WriteGate(const WriteGate &) = delete;
    WriteGate &operator=(const WriteGate &) = delete;

    next_layer_type &next_layer() { return m_next; }
    const next_layer_type &next_layer() const { return m_next; }
    executor_type get_executor() { return m_next.get_executor(); }

    template <typename Buffers, typename Handler>
    auto async_read_some(const Buffers &buffers, Handler &&handler)
    {
        return m_next.async_read_some(buffers, std::forward<Handler>(handler));
    }

    /// A write of the websocket stream: now, or when our gathered write in progress ends.
    template <typename Buffers, typename Handler>
    auto async_write_some(const Buffers &buffers, Handler &&handler)
    {
        return boost::asio::async_initiate<Handler, void(boost::system::error_code, std::size_t)>(
            [this](auto completion, const Buffers &b) {
                if (m_gathered) {
                    m_deferred.push_back(makeDeferred(
                        [this, b, completion = std::move(completion)]() mutable { startOwn(b, std::move(completion)); }));
                    return;
                }
                startOwn(b, std::move(completion));
            },
            handler, buffers);
    }

    /// True while a write of the websocket stream is under way: a gathered write must wait.
    [[nodiscard]] bool streamWriting() const { return m_streamWrites != 0; }
    /// Completes (with an error code, whatever the reason) when a write of the stream ends;
    /// only one waiter at a time.
    template <typename Token>
    auto asyncWaitIdle(Token &&token)
    {
        m_idle.expires_at(boost::asio::steady_timer::time_point::max());
        return m_idle.async_wait(std::forward<Token>(token));
    }

    /// Brackets a gathered write made on next_layer(): the stream's writes asked for meanwhile
    /// start when it ends, in their order.
    void beginGathered() { m_gathered = true; }
    void endGathered()
    {
        m_gathered = false;
        auto deferred = std::move(m_deferred);
        m_deferred.clear();
        for (auto &start : deferred)
            start->run();
    }

private:
    struct Deferred {
        virtual ~Deferred() = default;
        virtual void run() = 0;
    };
    template <typename F>
    struct DeferredOf final : Deferred {
        explicit DeferredOf(F f)
            : f(std::move(f))
        {
        }
        void run() override { f(); }
        F f;
    };
    template <typename F>
    static std::unique_ptr<Deferred> makeDeferred(F f)
    {
        return std::make_unique<DeferredOf<F>>(std::move(f));
    }

    /// Completion of one of the stream's writes. It touches the gate before handing over only:
    /// the handler may end the stream, and the gate with it.
    template <typename Handler>
    struct OwnDone {
        WriteGate *gate;
        Handler handler;

        using executor_type = boost::asio::associated_executor_t<Handler, typename WriteGate::executor_type>;
        executor_type get_executor() const noexcept
        {
            return boost::asio::get_associated_executor(handler, gate->m_next.get_executor());
        }
        using allocator_type = boost::asio::associated_allocator_t<Handler>;
        allocator_type get_allocator() const noexcept { return boost::asio::get_associated_allocator(handler); }

        void operator()(boost::system::error_code ec, std::size_t n)
        {
            if (--gate->m_streamWrites == 0)
                gate->m_idle.cancel(); // the waiter resumes later, after the handler below
            std::move(handler)(ec, n);
        }
    };

    template <typename Buffers, typename Handler>
    void startOwn(const Buffers &buffers, Handler &&handler)
    {
        ++m_streamWrites;
        m_next.async_write_some(buffers, OwnDone<std::decay_t<Handler>>{this, std::forward<Handler>(handler)});
    }

    Next m_next;
    boost::asio::steady_timer m_idle;
    std::size_t m_streamWrites = 0;
    bool m_gathered = false;
    std::vector<std::unique_ptr<Deferred>> m_deferred;
};

template <typename Next>
void teardown(boost::beast::role_type role, WriteGate<Next> &gate, boost::system::error_code &ec)
{
    using boost::beast::websocket::teardown;
    teardown(role, gate.next_layer(), ec);
}

template <typename Next, typename Handler>
void async_teardown(boost::beast::role_type role, WriteGate<Next> &gate, Handler &&handler)
{
    using boost::beast::websocket::async_teardown;
    async_teardown(role, gate.next_layer(), std::forward<Handler>(handler));
}

} // namespace tablebee::server
