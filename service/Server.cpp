#include "Server.h"

#include "Messages.h"
#include "Page.h"
#include "Routing.h"
#include "ServiceError.h"

#include "HttpTransport.h"

#include <cstring>
#include <mutex>
#include <thread>
#include <random>

namespace {

constexpr std::string_view ContentType = "text/html; charset=Shift_JIS";
// A desktop client sends one request per translation over a kept connection; let it keep it long.
constexpr std::size_t KeepAliveMaxRequests = 1000;

bool CarriesSessionCookie(const std::string& cookieHeader)
{
    std::size_t start = 0;
    while (start < cookieHeader.size()) {
        std::size_t end = cookieHeader.find(';', start);
        if (end == std::string::npos) {
            end = cookieHeader.size();
        }
        std::string_view pair = std::string_view(cookieHeader).substr(start, end - start);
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

} // namespace

TServiceServer::TServiceServer(const TTranslator& translator, TServerSettings settings, TExchangeObserver observer)
    : translator_(translator)
    , settings_(std::move(settings))
    , observer_(std::move(observer))
    , server_(std::make_unique<THttpServer>())
{
    const auto threads = static_cast<std::size_t>(settings_.threads);
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // The library's default options add SO_REUSEPORT, which would let a second service share the port
    // silently; only SO_REUSEADDR is wanted, so that a restart need not wait for old connections.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server_->set_keep_alive_max_count(KeepAliveMaxRequests);
    server_->set_keep_alive_timeout(settings_.idleTimeoutSeconds);
    server_->set_read_timeout(settings_.idleTimeoutSeconds, 0);
    server_->set_write_timeout(settings_.idleTimeoutSeconds, 0);

    // The library's own query parsing would decode "+" and escapes differently from our client, so the
    // handler matches every path and reads the raw target itself.
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const TReply reply = AnswerTarget(request.target, translator_);
        response.status = reply.status;
        response.set_content(reply.body, std::string(ContentType));
        if (!CarriesSessionCookie(request.get_header_value("Cookie"))) {
            response.set_header("Set-Cookie", NewSessionCookie());
        }
    });

    // Replies the library makes itself (an unreadable request, a target over its length limit, another
    // method) get a page too; a target too long to read is a text too long to translate: 413.
    server_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        std::string_view message = ServiceMessages::PageBadRequest;
        if (response.status == StatusUriTooLong) {
            response.status = StatusPayloadTooLarge;
            message = ServiceMessages::PageTooLong;
        } else if (response.status == StatusNotFound) {
            message = ServiceMessages::PageNotFound;
        }
        response.set_content(ErrorPage(message), std::string(ContentType));
        return httplib::Server::HandlerResponse::Handled;
    }));

    if (observer_) {
        server_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
            TExchangeRecord record;
            record.remoteAddress = request.remote_addr;
            record.remotePort = request.remote_port;
            record.method = request.method;
            record.targetLength = request.target.size();
            record.status = response.status;
            record.sessionCookieReceived = CarriesSessionCookie(request.get_header_value("Cookie"));
            record.sessionCookieSet = response.has_header("Set-Cookie");
            observer_(record);
        });
    }
}

TServiceServer::~TServiceServer() = default;

int TServiceServer::Bind()
{
    const std::string address = settings_.host + ":" + std::to_string(settings_.port);
    errno = 0;
    int port = settings_.port;
    bool bound = false;
    if (port == 0) {
        port = server_->bind_to_any_port(settings_.host);
        bound = port > 0;
    } else {
        bound = server_->bind_to_port(settings_.host, port);
    }
    if (!bound) {
        const std::string reason = errno != 0 ? std::strerror(errno) : "the address cannot be used";
        throw EServiceError(ServiceMessages::Fill(ServiceMessages::CannotListen, {{"address", address}, {"reason", reason}}));
    }
    return port;
}

void TServiceServer::Run()
{
    {
        const std::lock_guard lock(stateMutex_);
        if (stopRequested_) {
            return;
        }
        running_ = true;
    }
    server_->listen_after_bind();
    finished_ = true;
}

void TServiceServer::Stop()
{
    {
        const std::lock_guard lock(stateMutex_);
        stopRequested_ = true;
        if (!running_) {
            return;
        }
    }
    // The library ignores a stop that comes before its accept loop has started: wait for the loop.
    while (!server_->is_running() && !finished_) {
        std::this_thread::yield();
    }
    server_->stop();
}
