#include "Server.h"

#include "Messages.h"
#include "Page.h"
#include "Routing.h"
#include "ServiceError.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <unordered_map>

namespace net = boost::asio;
namespace http = boost::beast::http;
using TTcp = net::ip::tcp;
using TErrorCode = boost::system::error_code;

namespace {

constexpr std::string_view ContentType = "text/html; charset=Shift_JIS";
// File descriptors kept free for everything but connections: standard streams, the dictionaries, the
// listening socket and the event loop's own.
constexpr int ReservedFileDescriptors = 64;
// The first read of a request, sized for the client's usual request in one go.
constexpr std::size_t FirstReadBytes = 4096;
// Room for a whole head plus the start of what follows it.
constexpr std::size_t ReadBufferBytes = MaxRequestHeadBytes + FirstReadBytes;
// After a stop, replies still being written get this long before their connections are closed anyway.
constexpr std::chrono::milliseconds StopGrace{800};
// When accepting fails for want of file descriptors, the next try waits this long.
constexpr std::chrono::milliseconds AcceptRetryDelay{50};
// The parser's work on a long sentence takes tens of megabytes, which the allocator keeps once freed. They
// go back to the system when nothing has been translated for this long: longer than the gap between the
// requests of a batch, so that a busy service does not fault its memory in again for every request.
constexpr std::chrono::milliseconds MemoryReleaseDelay{500};

bool CarriesSessionCookie(std::string_view cookieHeader)
{
    std::size_t start = 0;
    while (start < cookieHeader.size()) {
        std::size_t end = cookieHeader.find(';', start);
        if (end == std::string_view::npos) {
            end = cookieHeader.size();
        }
        std::string_view pair = cookieHeader.substr(start, end - start);
        while (!pair.empty() && pair.front() == ' ') {
            pair.remove_prefix(1);
        }
        if (pair.size() > SessionCookieName.size() + 1 && pair.substr(0, SessionCookieName.size()) == SessionCookieName &&
            pair[SessionCookieName.size()] == '=') {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string NewSessionCookie()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    constexpr std::string_view HexDigits = "0123456789abcdef";
    std::string cookie(SessionCookieName);
    cookie += '=';
    std::uint64_t value = generator();
    for (int digit = 0; digit < 16; ++digit, value >>= 4) {
        cookie += HexDigits[value & 0xF];
    }
    cookie += "; path=/";
    return cookie;
}

std::string_view ToStringView(boost::beast::string_view text) { return {text.data(), text.size()}; }

} // namespace

class TConnection;

// What the acceptor and every connection share.
struct TServerCore {
    TServerCore(TServerSettings settings, TExchangeObserver observer)
        : settings(std::move(settings))
        , observer(std::move(observer))
        , context(std::max(this->settings.threads, 1))
        , control(net::make_strand(context))
        , acceptor(control)
        , acceptRetry(control)
        , stopGrace(control)
        , memoryRelease(control)
    {
    }

    void Accept();
    void OnAccepted(const TErrorCode& error, TTcp::socket socket);
    // Marks the stop and has BeginStop() run on the control strand once the loop runs.
    void RequestStop();
    void BeginStop();
    // Called by a connection as it ends.
    void Forget(TConnection* connection);
    std::vector<std::shared_ptr<TConnection>> OpenConnections();
    // Called by a connection around each translation.
    void TranslationBegins() { ++translating; }
    void TranslationEnds();
    void ReleaseMemoryWhenIdle();

    const TTranslator* translator = nullptr; // set by Run(), before the first connection is accepted
    const TServerSettings settings;
    const TExchangeObserver observer;
    // Before the context: connections that it still holds end with it, and forget themselves here.
    std::mutex stateMutex;
    bool stopRequested = false;
    bool running = false;
    std::unordered_map<TConnection*, std::weak_ptr<TConnection>> connections;

    net::io_context context;
    net::strand<net::io_context::executor_type> control; // the acceptor and the stop run here
    TTcp::acceptor acceptor;
    net::steady_timer acceptRetry;
    net::steady_timer stopGrace;
    std::atomic<int> translating = 0;
    net::steady_timer memoryRelease; // restarted whenever the last translation in progress ends
    std::optional<net::signal_set> stopSignals; // on the control strand; cancelled at the stop
};

// One accepted connection: reads requests one after another, answers each, and closes when the peer
// goes, a deadline passes, a request cannot be read, or the server stops. All its work runs on its strand.
class TConnection : public std::enable_shared_from_this<TConnection> {
public:
    TConnection(TServerCore& core, TTcp::socket socket)
        : core_(core)
        , stream_(std::move(socket))
        , buffer_(ReadBufferBytes)
    {
        TErrorCode ignored;
        const TTcp::endpoint peer = stream_.socket().remote_endpoint(ignored);
        remoteAddress_ = peer.address().to_string(ignored);
        remotePort_ = peer.port();
        // A reply goes out in one write, but the client's next request should not wait for an
        // acknowledgement either.
        stream_.socket().set_option(TTcp::no_delay(true), ignored);
    }

    ~TConnection() { core_.Forget(this); }

    void Start() { WaitForRequest(); }

    auto get_executor() { return stream_.get_executor(); }

    // The server stops: a connection with no request begun closes now; one with a request begun gets it
    // answered, then closes.
    void OnStop()
    {
        stopping_ = true;
        if (phase_ == TPhase::Idle || phase_ == TPhase::Lingering) {
            Close();
        }
    }

    // Ends the connection now.
    void Close()
    {
        TErrorCode ignored;
        stream_.socket().shutdown(TTcp::socket::shutdown_both, ignored);
        stream_.close();
    }

private:
    void WaitForRequest()
    {
        if (stopping_) {
            Close();
            return;
        }
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(MaxRequestHeadBytes));
        parser_->body_limit(MaxRequestBodyBytes);
        if (buffer_.size() > 0) {
            ReadRequest(); // the peer sent its next request early
            return;
        }
        // An idle connection holds no more than its socket, a timer and a small buffer.
        phase_ = TPhase::Idle;
        buffer_.shrink_to_fit();
        stream_.expires_after(std::chrono::seconds(core_.settings.idleTimeoutSeconds));
        stream_.async_read_some(buffer_.prepare(FirstReadBytes),
                                [self = shared_from_this()](const TErrorCode& error, std::size_t bytes) {
                                    if (error) {
                                        self->Close();
                                        return;
                                    }
                                    self->buffer_.commit(bytes);
                                    self->ReadRequest();
                                });
    }

    void ReadRequest()
    {
        // The deadline counts from the request's first byte, not from each read.
        phase_ = TPhase::Reading;
        stream_.expires_after(std::chrono::seconds(core_.settings.headTimeoutSeconds));
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](const TErrorCode& error, std::size_t) {
            self->OnRequest(error);
        });
    }

    void OnRequest(const TErrorCode& error)
    {
        if (!error) {
            Answer(parser_->get());
        } else if (error == http::error::header_limit || error == http::error::buffer_overflow) {
            // The client carries its text in the request line: a line too long is a text too long. A
            // request line that has ended is either still in the buffer or parsed into the message.
            const auto* buffered = static_cast<const char*>(buffer_.data().data());
            const bool lineEnded = !parser_->get().target().empty() ||
                                   std::string_view(buffered, buffer_.size()).find('\n') != std::string_view::npos;
            AnswerError(lineEnded ? http::status::request_header_fields_too_large : http::status::payload_too_large,
                        lineEnded ? ServiceMessages::PageHeadTooLarge : ServiceMessages::PageTooLong);
        } else if (error == http::error::body_limit) {
            AnswerError(http::status::payload_too_large, ServiceMessages::PageBodyTooLarge);
        } else if (error.category() == http::make_error_code(http::error::bad_target).category() &&
                   error != http::error::end_of_stream && error != http::error::partial_message) {
            AnswerError(http::status::bad_request, ServiceMessages::PageBadRequest);
        } else {
            Close(); // the peer went, reset, or passed a deadline
        }
    }

    void Answer(const http::request<http::string_body>& request)
    {
        const bool head = request.method() == http::verb::head;
        if (request.version() != 10 && request.version() != 11) {
            AnswerError(http::status::bad_request, ServiceMessages::PageBadRequest);
            return;
        }
        if (request.method() == http::verb::unknown) {
            AnswerError(http::status::bad_request, ServiceMessages::PageBadRequest);
            return;
        }
        record_.emplace();
        record_->method = std::string(ToStringView(request.method_string()));
        record_->targetLength = request.target().size();
        record_->sessionCookieReceived = CarriesSessionCookie(ToStringView(request[http::field::cookie]));
        // Only the translation page is served, and only to GET (and HEAD); another method is told there is
        // nothing for it here.
        TReply reply{http::status::not_found, ErrorPage(ServiceMessages::PageNotFound)};
        const bool served = request.method() == http::verb::get || head;
        if (served) {
            core_.TranslationBegins();
            reply = AnswerTarget(ToStringView(request.target()), *core_.translator);
            core_.TranslationEnds();
        }
        response_.emplace(reply.status, 11);
        response_->set(http::field::content_type, boost::beast::string_view(ContentType.data(), ContentType.size()));
        if (served && !record_->sessionCookieReceived) {
            response_->set(http::field::set_cookie, NewSessionCookie());
        }
        const bool keepAlive = request.keep_alive() && !stopping_;
        response_->keep_alive(keepAlive);
        response_->content_length(reply.body.size());
        if (!head) {
            response_->body() = std::move(reply.body);
        }
        Write(keepAlive);
    }

    void AnswerError(http::status status, std::string_view message)
    {
        response_.emplace(status, 11);
        response_->set(http::field::content_type, boost::beast::string_view(ContentType.data(), ContentType.size()));
        response_->keep_alive(false);
        response_->body() = ErrorPage(message);
        response_->prepare_payload();
        record_.emplace();
        if (parser_->is_header_done()) {
            record_->method = std::string(ToStringView(parser_->get().method_string()));
            record_->targetLength = parser_->get().target().size();
        }
        Write(false);
    }

    void Write(bool keepAlive)
    {
        phase_ = TPhase::Answering;
        stream_.expires_after(std::chrono::seconds(core_.settings.writeTimeoutSeconds));
        http::async_write(stream_, *response_, [self = shared_from_this(), keepAlive](const TErrorCode& error, std::size_t) {
            self->OnWritten(error, keepAlive);
        });
    }

    void OnWritten(const TErrorCode& error, bool keepAlive)
    {
        if (core_.observer && record_) {
            record_->remoteAddress = remoteAddress_;
            record_->remotePort = remotePort_;
            record_->status = response_->result();
            record_->sessionCookieSet = response_->find(http::field::set_cookie) != response_->end();
            core_.observer(*record_);
        }
        record_.reset();
        response_.reset();
        if (error || stopping_) {
            Close();
        } else if (keepAlive) {
            WaitForRequest();
        } else {
            Linger();
        }
    }

    // Ends the connection after its last reply: our side first, then what the peer still sends is dropped
    // until it closes too, for a bounded time.
    void Linger()
    {
        phase_ = TPhase::Lingering;
        TErrorCode ignored;
        stream_.socket().shutdown(TTcp::socket::shutdown_send, ignored);
        buffer_.clear();
        // What the peer still sends is dropped for as long as a request may take, so that it reads the reply
        // instead of a reset; then the connection is closed.
        stream_.expires_after(std::chrono::seconds(core_.settings.headTimeoutSeconds));
        DropIncoming();
    }

    void DropIncoming()
    {
        // Reads as large as the buffer allows: every read costs a small allocation of the library's.
        stream_.async_read_some(buffer_.prepare(ReadBufferBytes), [self = shared_from_this()](const TErrorCode& error, std::size_t) {
            if (error || self->stopping_) {
                self->Close();
                return;
            }
            self->DropIncoming();
        });
    }

    TServerCore& core_;
    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::string_body>> response_;
    std::optional<TExchangeRecord> record_;
    std::string remoteAddress_;
    int remotePort_ = 0;
    enum class TPhase { Idle, Reading, Answering, Lingering };
    TPhase phase_ = TPhase::Idle;
    bool stopping_ = false;
};

void TServerCore::Accept()
{
    acceptor.async_accept(net::make_strand(context), [this](const TErrorCode& error, TTcp::socket socket) {
        OnAccepted(error, std::move(socket));
    });
}

void TServerCore::OnAccepted(const TErrorCode& error, TTcp::socket socket)
{
    if (!acceptor.is_open()) {
        return; // stopped
    }
    if (error) {
        // Out of file descriptors, or the peer gave up while queued: try again, a little later.
        acceptRetry.expires_after(AcceptRetryDelay);
        acceptRetry.async_wait([this](const TErrorCode& waitError) {
            if (!waitError) {
                Accept();
            }
        });
        return;
    }
    std::shared_ptr<TConnection> connection;
    {
        const std::lock_guard lock(stateMutex);
        if (connections.size() < static_cast<std::size_t>(settings.maxConnections)) {
            connection = std::make_shared<TConnection>(*this, std::move(socket));
            connections.emplace(connection.get(), connection);
        }
    }
    if (connection) {
        net::post(connection->get_executor(), [connection] { connection->Start(); });
    }
    // Past the cap the socket closes here: the peer learns at once instead of waiting in the queue.
    Accept();
}

void TServerCore::TranslationEnds()
{
    if (--translating == 0) {
        net::post(control, [this] { ReleaseMemoryWhenIdle(); });
    }
}

void TServerCore::ReleaseMemoryWhenIdle()
{
    if (!acceptor.is_open()) {
        return; // stopping: the loop must be free to end
    }
    memoryRelease.expires_after(MemoryReleaseDelay); // cancels the wait begun by an earlier request
    memoryRelease.async_wait([this](const TErrorCode& error) {
        if (!error && translating == 0) {
            malloc_trim(0);
        }
    });
}

void TServerCore::RequestStop()
{
    const std::lock_guard lock(stateMutex);
    if (stopRequested) {
        return;
    }
    stopRequested = true;
    // Posted under the lock, which Run() takes before it returns: once the loop has ended it may go at
    // once, and the post must not still be touching it.
    if (running) {
        net::post(control, [this] { BeginStop(); });
    }
}

void TServerCore::BeginStop()
{
    TErrorCode ignored;
    if (stopSignals) {
        stopSignals->cancel(ignored); // a pending wait would keep the loop running
    }
    acceptor.close(ignored);
    acceptRetry.cancel();
    memoryRelease.cancel();
    const std::vector<std::shared_ptr<TConnection>> open = OpenConnections();
    if (open.empty()) {
        return;
    }
    for (const auto& connection : open) {
        net::post(connection->get_executor(), [connection] { connection->OnStop(); });
    }
    stopGrace.expires_after(StopGrace);
    stopGrace.async_wait([this](const TErrorCode& error) {
        if (error) {
            return; // every connection ended in time
        }
        for (const auto& connection : OpenConnections()) {
            net::post(connection->get_executor(), [connection] { connection->Close(); });
        }
    });
}

std::vector<std::shared_ptr<TConnection>> TServerCore::OpenConnections()
{
    std::vector<std::shared_ptr<TConnection>> open;
    const std::lock_guard lock(stateMutex);
    for (const auto& [pointer, connection] : connections) {
        if (auto alive = connection.lock()) {
            open.push_back(std::move(alive));
        }
    }
    // Released after the lock: the last owner of a connection ends it, which takes the lock to forget it.
    return open;
}

void TServerCore::Forget(TConnection* connection)
{
    const std::lock_guard lock(stateMutex);
    connections.erase(connection);
    // Once the loop has ended (a connection outliving it ends with the context), nothing may be posted.
    if (connections.empty() && stopRequested && running) {
        net::post(control, [this] {
            // Checked again: a connection accepted since may still need the grace, and this cancel may
            // come after the grace began.
            const std::lock_guard recheck(stateMutex);
            if (connections.empty()) {
                stopGrace.cancel();
            }
        });
    }
}

int RaiseOpenFileLimit(int wantedConnections)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return wantedConnections;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    if (limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= static_cast<rlim_t>(wantedConnections) + ReservedFileDescriptors) {
        return wantedConnections;
    }
    return std::max(1, static_cast<int>(limit.rlim_cur) - ReservedFileDescriptors);
}

TServiceServer::TServiceServer(TServerSettings settings, TExchangeObserver observer)
    : core_(std::make_shared<TServerCore>(std::move(settings), std::move(observer)))
{
}

TServiceServer::~TServiceServer() = default;

int TServiceServer::Bind()
{
    const TServerSettings& settings = core_->settings;
    TTcp::acceptor& acceptor = core_->acceptor;
    TErrorCode error;
    if (settings.listeningSocket >= 0) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const bool v6 = getsockname(settings.listeningSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                        address.ss_family == AF_INET6;
        acceptor.assign(v6 ? TTcp::v6() : TTcp::v4(), settings.listeningSocket, error);
        if (error) {
            throw EServiceError(ServiceMessages::Fill(ServiceMessages::CannotAdopt, {{"reason", error.message()}}));
        }
        return acceptor.local_endpoint().port();
    }
    // Numeric addresses and host names alike; the first address found is the one listened on.
    TTcp::resolver resolver(core_->context);
    const auto found = resolver.resolve(settings.host, std::to_string(settings.port),
                                        TTcp::resolver::passive | TTcp::resolver::numeric_service, error);
    TTcp::endpoint endpoint;
    if (!error && found.empty()) {
        error = net::error::host_not_found;
    }
    if (!error) {
        endpoint = found.begin()->endpoint();
        acceptor.open(endpoint.protocol(), error);
    }
    // Only SO_REUSEADDR, so that a restart need not wait for old connections; never SO_REUSEPORT, which
    // would let a second service share the port silently.
    if (!error) {
        acceptor.set_option(TTcp::acceptor::reuse_address(true), error);
    }
    if (!error) {
        acceptor.bind(endpoint, error);
    }
    if (!error) {
        acceptor.listen(net::socket_base::max_listen_connections, error);
    }
    if (error) {
        const std::string address = settings.host + ":" + std::to_string(settings.port);
        throw EServiceError(ServiceMessages::Fill(ServiceMessages::CannotListen, {{"address", address}, {"reason", error.message()}}));
    }
    return acceptor.local_endpoint().port();
}

std::string TServiceServer::Address() const
{
    TErrorCode ignored;
    const TTcp::endpoint endpoint = core_->acceptor.local_endpoint(ignored);
    return endpoint.address().to_string(ignored) + ":" + std::to_string(endpoint.port());
}

void TServiceServer::Run(const TTranslator& translator)
{
    core_->translator = &translator;
    {
        const std::lock_guard lock(core_->stateMutex);
        if (core_->stopRequested) {
            return;
        }
        core_->running = true;
    }
    net::post(core_->control, [core = core_.get()] { core->Accept(); });
    std::vector<std::thread> threads;
    for (int i = 1; i < core_->settings.threads; ++i) {
        threads.emplace_back([this] { core_->context.run(); });
    }
    core_->context.run();
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Taken after a Stop() from another thread has finished posting: the caller may destroy the server as
    // soon as Run() returns.
    const std::lock_guard lock(core_->stateMutex);
    core_->running = false;
}

void TServiceServer::StopOnSignals(std::initializer_list<int> signals)
{
    TServerCore& core = *core_;
    core.stopSignals.emplace(core.control);
    for (const int signal : signals) {
        core.stopSignals->add(signal);
    }
    // A signal that comes before Run() waits for the loop, and stops it as soon as it runs.
    core.stopSignals->async_wait([&core](const TErrorCode& error, int) {
        if (!error) {
            core.RequestStop();
        }
    });
}

void TServiceServer::Stop() { core_->RequestStop(); }
