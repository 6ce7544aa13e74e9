/*
 * Sends real requests to small servers on this machine and checks what the game makes of each
 * reply: the records it dispatches, the error code it raises and the tip it shows. The fixture's
 * hooks write a short text into `happened` for each of these, in the order in which they come.
 * Outcome makes one call and joins the texts, so most tests compare a whole line such as "error
 * 502; tip Bad Gateway". Other tests look at the connection itself: time-outs, stalled bodies,
 * retries, forms and certificates.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>

#include "core/data/GameEvent.h"
#include "core/data/Item.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/data/StatusCode.h"
#include "core/events/EventCenter.h"
#include "core/net/BaseController.h"
#include "core/net/ErrorPage.h"
#include "core/net/Http.h"
#include "core/net/Request.h"
#include "core/net/Result.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/web/Web.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/widgets/text/Markup.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"
#include "support/StallingServer.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The server outlives the engine, whose open connections would keep it from stopping.
struct WithServer {
    ScriptedServer remote;
};

// Bases are built in the order written here and destroyed in reverse. WithServer must therefore
// stand before EngineTest, or the server would be torn down first.
class EnvelopeTest : protected WithServer, public EngineTest {
protected:
    EnvelopeTest() {
        BaseController::OnOpenUI([this](float delay) { happened.push_back(fmt::format("open {}", delay)); });
        BaseController::OnCloseUI(Note("close"));
        // The tip arrives as markup. Parsing it and noting the plain characters keeps its styling
        // out of the expected lines.
        BaseController::OnMsg(
            [this](const std::string& tip) { happened.push_back("tip " + Markup::ToUtf8(Markup::Parse(tip))); });
        BaseController::OnTime([this](Milliseconds time) { happened.push_back(fmt::format("time {}", time)); });
        EventCenter::AddListener(GameEvent::errorEvent, {this, &EnvelopeTest::OnError});
        for (const GameEvent event : {GameEvent::roleChange, GameEvent::itemsChange})
            EventCenter::AddListener(event, {this, &EnvelopeTest::OnPush});
    }

    void OnError(StatusCode code, const std::string&) {
        happened.push_back(fmt::format("error {}", static_cast<int>(code)));
    }
    // Data that is not a string makes get throw. The dispatch test sends the number 5 on purpose
    // to see that logged.
    void OnPush(const JsonValue& data) { happened.push_back("push " + data.get<std::string>()); }

    // The overlay is switched off so that no "open" or "close" gets into the line. A success with
    // no records and no timestamp gives an empty string.
    std::string Outcome(Request request) {
        happened.clear();
        Await(BaseController::Post(request.SetShowLock(false)));
        return fmt::format("{}", fmt::join(happened, "; "));
    }
    /// The outcome of each call that a gateway answers with 502 and that page, of that content type.
    std::vector<std::string> OutcomesOfGatewayPages(const std::vector<std::pair<std::string, std::string>>& pages) {
        std::vector<std::string> outcomes;
        for (const auto& [contentType, page] : pages) {
            // The handler refers to the loop's own page and type. That holds because Outcome waits
            // for the reply before the loop moves on.
            remote.Answer([&](const httplib::Request&, httplib::Response& response) {
                response.status = 502;
                response.set_content(page, contentType);
            });
            outcomes.push_back(Outcome(Request(remote.Url())));
        }
        return outcomes;
    }
    /// The outcome of a call that the server answers with that text.
    std::string Outcome(const std::string& reply) {
        remote.Answer(200, reply);
        return Outcome(Request(remote.Url()));
    }
};

/// A port that accepts connections and never answers, or, closed, refuses them.
class SilentPort {
public:
    SilentPort() {
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(socket, generic, length) | getsockname(socket, generic, &length), 0);
    }
    ~SilentPort() { close(socket); }

    // Before this a connection is refused. Afterwards the system itself completes connections, but
    // nobody reads them or replies, so a caller waits until its time-out.
    void Listen() const { listen(socket, 1); }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)); }

private:
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port is not named and so is 0, which asks the system for a free one.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

TEST_F(EnvelopeTest, RecordsAreDispatchedInOrderBetweenTheHooks) {
    // The items record stands first, yet the role must be pushed first. The role record holding 5
    // makes its listener throw, which is logged and does not stop the others. 3000 is no known
    // event and is logged too, while the record without data and the bare 7 leave no trace.
    remote.Answer(200, R"({"statusCode":200,"code":1,"timestamp":"99","data":[
        {"change":1102,"data":"items"},{"change":1101,"data":"role"},{"change":1101,"data":5},{"change":3000,"data":1},{"change":1101},7]})");
    // The first hook runs before the records are dispatched and the second after them. The items
    // that the second returns end up in the result.
    Request::SetDefaultBroadcast(Note("before"), [this] {
        happened.emplace_back("after");
        return std::vector<Item>{{1, 5}};
    });
    // A broadcast added to the request itself runs after the default one, and before the time is
    // passed on. The timestamp is sent as the text "99" and is still read as a number.
    const Result result = Await(BaseController::Post(Request(remote.Url()).AddBroadcast(Note("extra"))));

    EXPECT_THAT(happened,
                ElementsAre("open 0.5", "close", "before", "push role", "push items", "after", "extra", "time 99"));
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("type must be string"), "未定义的事件:3000"));
    EXPECT_THAT(result.items, ElementsAre(Item{1, 5}));
    EXPECT_EQ(*result.GetData(GameEvent::roleChange), "role");
}

TEST_F(EnvelopeTest, EachFailedReplyHasItsCodeTipAndOrder) {
    struct Case {
        int status;
        std::string body, outcome;
    };
    // A reply that came with status 200 but reports or causes a failure shows its tip before the
    // error, and a failed exchange raises the error first. The deep brackets must end as a parse
    // error and not exhaust the stack. One byte over the limit is too large, but 17 MiB after a
    // failed status still leave that status and the title in place. A single record need not be
    // wrapped in an array.
    const std::vector<Case> cases{
        {200, R"({"statusCode":5011,"message":["冷却中","稍后"],"timestamp":5})",
         "tip 冷却中;稍后; time 5; error 5011"},
        {200, R"({"code":"soon","message":null,"timestamp":[]})", "tip ; error 0"},
        {200, "plain words", "tip Json解析异常; error -2"},
        {200, R"({"code":200,})", "tip Json解析异常; error -2"},
        {200, std::string(100'000, '[') + std::string(100'000, ']'), "tip Json解析异常; error -2"},
        {200, std::string(Web::kMaxReplyBytes + 1, ' '), "error 0; tip Reply too large"},
        {401, "<html><body>Unauthorized\n" + std::string(17 << 20, '\n'), "error 401; tip 授权已过期，请重新登录"},
        {506, "<html><title>服务器维护中</title>" + std::string(17 << 20, ' '), "error 506; tip 服务器维护中"},
        {400, "<html><title>Bad Request</title>" + std::string(17 << 20, ' '), "error 400; tip Bad Request"},
        {401, "{}", "error 401; tip 授权已过期，请重新登录"},
        {500, R"({"message":"dropped"})", "error 500; tip HTTP 500"},
        {200, R"({"code":200,"data":{"change":1101,"data":"alone"}})", "push alone"},
    };
    for (const auto& [status, body, outcome] : cases) {
        remote.Answer(status, body);
        EXPECT_EQ(Outcome(Request(remote.Url())), outcome);
    }
}

TEST_F(EnvelopeTest, WhiteSpaceAroundAReplyIsNotPartOfIt) {
    const std::string record = R"({"code":200,"data":{"change":1101,"data":"role"},"timestamp":8})";
    // JSON itself allows neither form feed, vertical tab nor a byte order mark around a value, so
    // these have to be cut off before parsing. The mark can also be followed by white space.
    for (const std::string& framed : {record + "\n", "  " + record + "\r\n", "\t\f" + record + " \v",
                                      "\xEF\xBB\xBF" + record + "\n", "\xEF\xBB\xBF\n" + record})
        EXPECT_EQ(Outcome(framed), "push role; time 8");
    // 7, true and the quoted braces are valid JSON, but a reply must be an object, so they get the
    // same tip as broken text.
    for (const char* unframed : {" plain words\n", "\r\n7\r\n", " true ", "\n\n", " {\n", "\"{}\""})
        EXPECT_EQ(Outcome(unframed), "tip Json解析异常; error -2");
}

TEST_F(EnvelopeTest, AnErrorPageKeepsItsStatusAndShowsOnlyItsWords) {
    // The script holds a bare < and a closing tag inside a string. Neither may end it or show up
    // as text, which </script> alone does.
    const std::string script = "<script>if (a<b) document.write('</p>');" + std::string(5000, 'x') + "</script>";
    // The title is preferred, then the words of the page, and last the bare status. A title inside
    // a script, a comment or an svg is not the page's own, though one after a self-closed svg is.
    // 401 and 403 show the login tip whatever the page says. The 40 KiB of spaces push a title
    // past the part that is read.
    const std::vector<std::pair<int, std::string>> pages{
        {401, "<html><head><title>401 Authorization Required</title>" + script + "</head><body>nginx</body></html>"},
        {403, "\n<!DOCTYPE html>\n<HTML lang=\"zh\"><body><h1>禁止访问</h1></body></HTML>"},
        {506, "<html><title> 服务器\n维护中 &amp; 升级 </title></html>"},
        {502, "<html><head>" + script +
                  "<style>p{color:red}</style></head><body><!-- <p>hidden</p> -->\n"
                  "<h1>Bad <b>Gateway</b> &#x6C34;&#27850;&lt;&#0;&nosuch;</h1><p>the second line</p></body></html>"},
        {504, "<html><title>" + std::string(60, 'y') + "</title></html>"},
        {500, "<html><body><script>nothing()</script></body></html>"},
        {503, "<htmlish>not a page</htmlish>"},
        {502,
         "<html><head><script>document.write('<title>fake</title>')</script><!-- <title>old</title> -->"
         "<style>title{}</style></head><body><h1>Real words</h1></body></html>"},
        {502, "<html><title>Bad <b>Gateway</b> &lt;b&gt;</title></html>"},
        {502, "<!DOCTYPE html><html><body><svg viewBox='0 0 1 1'><title>icon</title></svg><h1>Gateway down</h1>"},
        {502, "<html><body>a < b and c &amp d, &lt3 &#27700 &copy2026 &ampx</body></html>"},
        {502, "<html>" + std::string(40 << 10, ' ') + "<title>too late to be read</title></html>"},
        {502, "<html><head><title> \n </title></head><body><h1>Gateway down</h1></body></html>"},
        {502, "<html><title>Bad \r\n\t Gateway</title></html>"},
        {502, "<html><body>Service <script>track()</script>unavailable</body></html>"},
        {502,
         "<!DOCTYPE html><html><body><svg viewBox='0 0 1 1'/><title>Gateway down</title><p>nginx</p></body></html>"},
        {502, "<HTML><HEAD><SCRIPT>x()</SCRIPT></HEAD><BODY><H1 title='1 > 0'>Gateway down</H1></BODY></HTML>"},
        {502, "<html><title>&#xD800;&#x110000;&#4294967393; &#; &hellip &hellip;</title></html>"},
        {502, "\r\n<html lang=\"zh\"><head><title>网关错误</title></head></html>"},
        {502, "<html><body><!-->Gateway <script>s = '</scripture>';</script>down</body></html>"},
    };
    std::vector<std::string> outcomes;
    for (const auto& [status, page] : pages) {
        remote.Answer(status, page);
        outcomes.push_back(Outcome(Request(remote.Url())));
    }
    // Sixty letters are cut to 39 and an ellipsis, 40 characters in all. A surrogate, a number
    // past the last code point and 4294967393 each become U+FFFD; the last is 2^32 + 97 and would
    // wrap to "a" in 32 bits. Old names such as &amp and &copy are read without a semicolon, but
    // &hellip is not. The comment <!--> ends at once, so the words after it are shown.
    EXPECT_THAT(outcomes,
                ElementsAre("error 401; tip 授权已过期，请重新登录", "error 403; tip 授权已过期，请重新登录",
                            "error 506; tip 服务器 维护中 & 升级", "error 502; tip Bad Gateway 水泊<\uFFFD&nosuch;",
                            "error 504; tip " + std::string(39, 'y') + "…", "error 500; tip HTTP 500",
                            "error 503; tip HTTP 503", "error 502; tip Real words", "error 502; tip Bad Gateway <b>",
                            "error 502; tip Gateway down", "error 502; tip a < b and c & d, <3 水 ©2026 &x",
                            "error 502; tip HTTP 502", "error 502; tip Gateway down", "error 502; tip Bad Gateway",
                            "error 502; tip Service unavailable", "error 502; tip Gateway down",
                            "error 502; tip Gateway down", "error 502; tip \uFFFD\uFFFD\uFFFD &#; &hellip …",
                            "error 502; tip 网关错误", "error 502; tip Gateway down"));
}

TEST_F(EnvelopeTest, AnErrorPageIsReadInTheCharsetThatItsReplyOrItNames) {
    // 服务器维护中 in GBK, which GB2312 and GB18030 write alike.
    const std::string gbk = "\xB7\xFE\xCE\xF1\xC6\xF7\xCE\xAC\xBB\xA4\xD6\xD0";
    // Twenty times twelve bytes put 240 bytes of GBK in a comment between the charset and the
    // title. They must not disturb the reading of either.
    std::string gbkComment;
    for (int i = 0; i < 20; ++i) gbkComment += gbk;
    // A byte order mark outranks the header, and the header outranks the page's meta tag. A
    // charset inside a comment does not count, and an empty one in the header leaves the choice to
    // the page. One that nobody knows leaves the status alone. Text named gbk is read as GB18030,
    // whose four-byte form gives 𠀀, and iso-8859-1 as windows-1252, where 0x93 is a quotation mark
    // and 0x80 the euro sign. The stray 0xFF costs one U+FFFD and not the words after it.
    const std::vector<std::pair<std::string, std::string>> pages{
        {"text/html", "<html><head><meta charset=\"gbk\"><title>" + gbk + "</title></head></html>"},
        {"text/html; charset=GB2312", "<html><title>" + gbk + "</title></html>"},
        {"text/html", "<html><meta http-equiv=Content-Type content='text/html; charset=gb18030'><title>" + gbk +
                          "\x95\x32\x82\x36</title></html>"},
        {"text/html;charset=big5", "<html><title>\xA6\xF8\xAA\x41\xBE\xB9\xBA\xFB\xC5\x40\xA4\xA4</title></html>"},
        {"text/html; charset=\"ISO-8859-1\"", "<html><title>Caf\xE9 ferm\xE9</title></html>"},
        {"text/html; charset=utf-8", "<html><meta charset=gbk><title>服务器维护中</title></html>"},
        {"text/html", "<html><!-- <meta charset=big5> --><title>服务器维护中</title></html>"},
        {"text/html; charset=x-unheard-of", "<html><title>服务器维护中</title></html>"},
        {"text/html; charset=gbk", "\xEF\xBB\xBF<html><body><h1>服务器维护中</h1></body></html>"},
        {"text/html; charset=", "<html><meta charset=gbk><title>" + gbk + "\x95\x32\x82\x36</title></html>"},
        {"text/html; charset", "<html><title>服务器维护中</title></html>"},
        {"text/html", "<html><meta charset=utf-16><title>服务器维护中</title></html>"},
        {"text/html; charset=unicode-1-1-utf-8", "<html><title>服务器维护中</title></html>"},
        {"text/html", "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=GB2312\"><TITLE>" +
                          gbk + "</TITLE></HEAD></HTML>"},
        {"text/html; charset=gbk", "<html><title>\xFF" + gbk + "</title></html>"},
        {"text/html; charset=iso-8859-1", "<html><title>\x93ouvert\x94 \x80 5</title></html>"},
        {"text/html", "<html><meta charset=gbk><!-- " + gbkComment + " --><title>" + gbk + "</title></html>"},
    };
    const std::vector<std::string> outcomes = OutcomesOfGatewayPages(pages);
    EXPECT_THAT(
        outcomes,
        ElementsAre("error 502; tip 服务器维护中", "error 502; tip 服务器维护中", "error 502; tip 服务器维护中𠀀",
                    "error 502; tip 伺服器維護中", "error 502; tip Café fermé", "error 502; tip 服务器维护中",
                    "error 502; tip 服务器维护中", "error 502; tip HTTP 502", "error 502; tip 服务器维护中",
                    "error 502; tip 服务器维护中𠀀", "error 502; tip 服务器维护中", "error 502; tip 服务器维护中",
                    "error 502; tip 服务器维护中", "error 502; tip 服务器维护中", "error 502; tip \uFFFD服务器维护中",
                    "error 502; tip “ouvert” € 5", "error 502; tip 服务器维护中"));
}

TEST_F(EnvelopeTest, AnErrorPageIsReadOnlyInACharsetThatReadsItsMarkupAsASCII) {
    const std::string title = "<title>服务器维护中</title>";
    // Tags found as plain ASCII bytes prove that a page is not in UTF-16 or UTF-32, whatever it
    // claims. Charsets such as EBCDIC or UTF-7 give ASCII bytes another meaning, so nothing is
    // read there. Control characters between two words show as one space, whether they come as
    // bytes or as references. The literal with \x85 is split because the d of "down" would
    // otherwise be taken as a further hex digit.
    const std::vector<std::pair<std::string, std::string>> pages{
        // Named wide, which the page's own ASCII belies: read as UTF-8.
        {"text/html", "<html><meta charset=ucs-4>" + title},
        {"text/html", "<html><meta charset=\"wchar_t\">" + title},
        {"text/html", "<html><meta charset=ucs-2>" + title},
        {"text/html", "<html><meta http-equiv=Content-Type content='text/html; charset=unicode'>" + title},
        {"text/html", "<html><meta charset=UTF-32>" + title},
        {"text/html", "<html><meta charset=UTF-16BE>" + title},
        {"text/html; charset=utf-32le", "<html>" + title},
        // Not read as ASCII at all: only the status is left.
        {"text/html", "<html><meta charset=ibm037><title>Gateway down</title>"},
        {"text/html", "<html><meta charset=utf-7><title>Gateway down</title>"},
        {"text/html; charset=cp1047", "<html><title>Gateway down</title>"},
        {"text/html", "<html><meta charset=iso646-de><title>Gateway down</title>"},
        // Read in a charset that does read ASCII, and shown without its control characters.
        {"text/html; charset=iso-8859-2",
         "<html><title>Gateway\x85"
         "down\x9F</title>"},
        {"text/html", "<html><meta charset=shift_jis><title>\x83\x51\x81\x5B\x83\x67 down</title>"},
        {"text/html", "<html><title>Gateway&#x85;&#133;&#1;down&#x9f;</title>"},
    };
    const std::vector<std::string> outcomes = OutcomesOfGatewayPages(pages);
    const std::string maintenance = "error 502; tip 服务器维护中";
    EXPECT_THAT(outcomes,
                ElementsAre(maintenance, maintenance, maintenance, maintenance, maintenance, maintenance, maintenance,
                            "error 502; tip HTTP 502", "error 502; tip HTTP 502", "error 502; tip HTTP 502",
                            "error 502; tip HTTP 502", "error 502; tip Gateway down", "error 502; tip ゲート down",
                            "error 502; tip Gateway down"));
}

TEST_F(EnvelopeTest, APageCutWhereItsReadingEndsShowsNoPieceOfATagOrCharacter) {
    // A page of which the part read ends just after `read`, before `unread`.
    const auto cut = [](std::string_view read, std::string_view unread) {
        std::string page = "<html>";
        // Pads with spaces so that "<html>", the padding and `read` fill exactly kReadBytes.
        // `read` has to be shorter than that by at least the six bytes of the tag, or the tag
        // would be cut.
        page.resize(ErrorPage::kReadBytes - read.size(), ' ');
        return fmt::format("{}{}{}", page, read, unread);
    };
    // A lone < at the cut is the start of a tag and not text, and a title whose closing tag is cut
    // still counts. 0xE4 is the first of the three bytes of 中: it is dropped, and no U+FFFD takes
    // its place.
    const std::vector<std::pair<std::string, std::string>> pages{
        {cut("<", "p>Gateway down</p>"), "error 502; tip HTTP 502"},
        {cut("<body>Gateway down<", "p>"), "error 502; tip Gateway down"},
        {cut("<title>Gateway down</ti", "tle>"), "error 502; tip Gateway down"},
        {cut("<title>Gateway down<", "/title>"), "error 502; tip Gateway down"},
        {cut("<title>服务器维护\xE4", "\xB8\xAD</title>"), "error 502; tip 服务器维护"},
    };
    for (const auto& [page, outcome] : pages) {
        remote.Answer(502, page);
        // Shows the 30 bytes before the cut and the ten after it, since the rest of the page is
        // padding.
        EXPECT_EQ(Outcome(Request(remote.Url())), outcome) << page.substr(ErrorPage::kReadBytes - 30, 40);
    }
}

TEST_F(EnvelopeTest, OfAFailedExchangeOnlyTheStartOfTheBodyIsKept) {
    // Six bytes over the limit for a reply. With status 200 this size is an error of its own, but
    // here the status must win and the body be shortened.
    const std::string page = "<html>" + std::string(Web::kMaxReplyBytes, 'x');
    remote.Answer(401, page);
    // Goes past BaseController, which would turn the response into a tip, to see the body as it
    // was kept.
    const WebResponse response = Await(Web::Send({.url = remote.Url()}));
    EXPECT_EQ(response.status, 401);
    EXPECT_EQ(response.error, "HTTP 401");
    EXPECT_EQ(response.body.size(), Web::kFailedBodyBytes);
    EXPECT_TRUE(page.starts_with(response.body));
}

TEST_F(EnvelopeTest, AFailedExchangeEndsOnceTheStartOfItsBodyHasCome) {
    // A gateway that streams its page without end.
    remote.Answer([](const httplib::Request&, httplib::Response& response) {
        response.status = 502;
        // The provider is called again and again with the count of bytes sent so far. The title
        // goes out at offset 0 and spaces after that, and the end is never announced.
        response.set_chunked_content_provider("text/html", [](std::size_t offset, httplib::DataSink& sink) {
            const std::string chunk = offset == 0 ? "<html><title>Gateway down</title>" : std::string(4096, ' ');
            // The write fails once the client has hung up, and returning that ends the stream on
            // the server's side.
            return sink.write(chunk.data(), chunk.size());
        });
    });
    // A client that waited for the end of the body would run into these 5 seconds and lose the
    // page's title.
    EXPECT_EQ(Outcome(Request(remote.Url()).SetTimeout(5)), "error 502; tip Gateway down");
}

TEST_F(EnvelopeTest, AFailureWhoseBodyStallsKeepsItsStatusAndWhatCameOfItsPage) {
    struct Case {
        std::string start;
        bool trickle;
        std::string outcome;
    };
    const auto head = [](int status) {
        // Promises 100000 bytes, far more than the starts below contain, so the client cannot take
        // the body for complete.
        return fmt::format("HTTP/1.1 {} Failed\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n", status);
    };
    // The starts break off after a whole title, inside a closing tag, inside an opening tag, and
    // before any body. What has come by then is read like a page cut at its reading limit, and
    // without a body just the status is left.
    const std::vector<Case> cases{
        {head(401) + "<html><head><title>401 Authorization Required</title>", false,
         "error 401; tip 授权已过期，请重新登录"},
        {head(506) + "<html><head><title>服务器维护中</title></head>", true, "error 506; tip 服务器维护中"},
        {head(502) + "<html><head><title>Bad Gateway</ti", false, "error 502; tip Bad Gateway"},
        {head(502) + "<html><body><h1>Gateway down</h1><p class=", true, "error 502; tip Gateway down"},
        {head(502), false, "error 502; tip HTTP 502"},
    };
    for (const auto& [start, trickle, outcome] : cases) {
        StallingServer stalling(start, trickle);
        EXPECT_EQ(Outcome(Request(stalling.Url())), outcome) << start;
        // The client must close the connection itself, or each stalled page would keep one open.
        EXPECT_TRUE(stalling.ClientHungUp());
    }

    // A success is ended by its time-out alone, here one longer than a failure's body is waited for.
    const StallingServer success("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{\"code\":200");
    // The half reply {"code":200 is not used. For a success an incomplete body is a failure, whose
    // code is 0 because the status says nothing about it.
    EXPECT_EQ(Outcome(Request(success.Url()).SetTimeout(Web::kFailedBodySeconds + 1)), "error 0; tip Request timeout");

    // A connection that drops before the page has come whole.
    remote.Answer([](const httplib::Request&, httplib::Response& response) {
        response.status = 401;
        // Announces 100000 bytes, sends the title and returns false, which makes the server drop
        // the connection.
        response.set_content_provider(100'000, "text/html", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            const std::string_view start = "<html><title>401 Authorization Required</title>";
            sink.write(start.data(), start.size());
            return false;
        });
    });
    EXPECT_EQ(Outcome(Request(remote.Url())), "error 401; tip 授权已过期，请重新登录");

    // A page that comes a moment after its status is within the seconds that it is given.
    remote.Answer([](const httplib::Request&, httplib::Response& response) {
        // Static because the provider runs after this handler has returned, when a local of its
        // own would be gone.
        static constexpr std::string_view kPage = "<html><title>Bad Gateway</title></html>";
        response.status = 502;
        response.set_content_provider(kPage.size(), "text/html", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            // The gateway's own reply, slow to come.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return sink.write(kPage.data(), kPage.size());
        });
    });
    EXPECT_EQ(Outcome(Request(remote.Url())), "error 502; tip Bad Gateway");
}

TEST_F(EnvelopeTest, AServersMessageIsShownAsItStandsAllInRed) {
    const std::string markup = "[size=400]巨[/size][color=#00FF00]绿[/color]";
    std::vector<StyledText> shown;
    // Keeps the styled characters that the fixture's own hook throws away, since this test is
    // about color and size.
    BaseController::OnMsg([&](const std::string& tip) { shown.push_back(Markup::Parse(tip)); });
    remote.Answer(200, JsonValue{{"statusCode", 5011}, {"message", markup}}.dump());
    Await(BaseController::Post(Request(remote.Url())));
    const std::string title = "[color=#00FF00]绿[/color]";
    // The same check for words taken from a page's title, which reach the tip by another way than
    // a reply's message.
    remote.Answer(502, "<html><title>" + title + "</title></html>");
    Await(BaseController::Post(Request(remote.Url())));

    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(Markup::ToUtf8(shown[0]), markup);
    EXPECT_EQ(Markup::ToUtf8(shown[1]), title);
    // The tags must arrive as visible characters. If they were obeyed, 绿 would be green and 巨
    // would have a size, so red without a size is demanded of each character.
    for (const StyledText& tip : shown) {
        EXPECT_TRUE(std::ranges::all_of(tip, [](const StyledCharacter& character) {
            return character.color == Color::FromHex("FF0000") && !character.size;
        }));
    }
}

TEST_F(EnvelopeTest, EachFailedExchangeHasItsCodeAndTip) {
    // Bound but not yet listening, so the first call is refused at once. After Listen the same
    // port takes the connection and stays silent, which gives the time-out.
    const SilentPort port;
    EXPECT_EQ(Outcome(Request(port.Url())), "error -1; tip 无法连接服务器，请检查网络或联系管理员");
    port.Listen();
    EXPECT_EQ(Outcome(Request(port.Url()).SetTimeout(1)), "error 0; tip Request timeout");
    EXPECT_EQ(Outcome(Request("file:///etc/passwd")), "error 0; tip Unsupported protocol");
    // A line break in a header's value would start a second header, so the request fails before it
    // is sent.
    EXPECT_EQ(Outcome(Request(remote.Url()).AddHeaderToken("a\r\nX-Evil: 1")), "error 0; tip Invalid header");
    Web::SimulateReachability(Web::Reachability::None);
    EXPECT_EQ(Outcome(Request(remote.Url())), "error -5; tip 网络未连接!");
    // Neither the call with the bad header nor the one made without a network may have reached the
    // server.
    EXPECT_THAT(remote.TakeRequests(), IsEmpty());
}

TEST_F(EnvelopeTest, OverlappingCallsShareOneOverlay) {
    // The calls are not awaited, so all three are under way together. The count includes the one
    // that shows no overlay.
    BaseController::Post(Request(remote.Url()));
    BaseController::Post(Request(remote.Url()).SetLockDelay(0));
    BaseController::Post(Request(remote.Url()).SetShowLock(false));
    EXPECT_EQ(BaseController::httpNum(), 3);
    Frame();
    // The second call opens again with its shorter delay, and the third does not open at all. The
    // overlay closes once, when no call needs it any more.
    EXPECT_THAT(happened, ElementsAre("open 0.5", "open 0", "close"));
    EXPECT_EQ(BaseController::httpNum(), 0);
}

TEST_F(EnvelopeTest, ARetryPausesAndKeepsItsConnection) {
    // The counter lives in the handler, which is why it is mutable: the first try gets 503 and the
    // second 200.
    remote.Answer([tries = 0](const httplib::Request&, httplib::Response& response) mutable {
        response.status = ++tries < 2 ? 503 : 200;
    });
    // The good reply has an empty body, which would fail as JSON, so parsing is switched off.
    // Three tries are allowed and two are used.
    EXPECT_TRUE(
        Await(BaseController::Post(Request(remote.Url()).SetTrytimes(3).SetLoopDelay(2).SetParseJson(false))).IsOk());
    // One pause of 2 seconds lies between the tries, and the time read here shows that it was
    // kept.
    EXPECT_NEAR(Time::Now(), 2, 0.1);
    const auto requests = remote.TakeRequests();
    ASSERT_EQ(requests.size(), 2U);
    // The client's port is the same for both requests, so they used one connection.
    EXPECT_EQ(requests[0].remote_port, requests[1].remote_port);
}

TEST_F(EnvelopeTest, ParametersTravelAsAQueryOrAForm) {
    // The space and the & are escaped as %20 and %26, and 广 as its three UTF-8 bytes. A bare &
    // would begin another parameter.
    Await(BaseController::Get(
        {.url = remote.Url(), .action = "Ad", .method = "verify", .parames = {{"user_id", 12}, {"name", "广 &"}}}));
    WebForm form;
    // "file" and "fileName" together make one file part, the first its content and the second its
    // name. The number 5 becomes an ordinary field holding the text "5".
    Http::SetWWWForm(form, {{"file", "bytes"}, {"fileName", "a.png"}, {"id", 5}});
    Await(BaseController::Upload({.url = remote.Url(), .action = "up", .form = form}));

    const auto requests = remote.TakeRequests();
    EXPECT_EQ(requests.at(0).target, "/Ad/verify?user_id=12&name=%E5%B9%BF%20%26");
    EXPECT_EQ(requests.at(1).get_file_value("id").content, "5");
    EXPECT_EQ(requests.at(1).get_file_value("file").filename, "a.png");
}

TEST_F(EnvelopeTest, ACertificateIsValidatedOrPutToTheRequestsOwnCheck) {
    const std::string key = folder / "key.pem", certificate = folder / "certificate.pem";
    // Makes a self-signed certificate for the name "stranger" with the openssl command, which the
    // machine running the test must have. Without it the test stops here.
    ASSERT_EQ(
        std::system(
            fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=stranger -keyout {} -out {} 2>/dev/null",
                        key, certificate)
                .c_str()),
        0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    secure.Post(".*", [](const httplib::Request&, httplib::Response& response) { response.body = R"({"code":200})"; });
    const std::string url = fmt::format("https://127.0.0.1:{}", secure.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { secure.listen_after_bind(); });
    // Must be declared after the listener. Locals are destroyed in reverse, so the server is
    // stopped first and the thread can then be joined; the other way round the join would wait
    // forever.
    const ScopeGuard stop([&] { secure.stop(); });

    // No authority vouches for a self-signed certificate, so the usual validation refuses it.
    EXPECT_THAT(Outcome(Request(url)), testing::HasSubstr("certificate"));
    EXPECT_THAT(Outcome(Request(url).SetCertificateCallback([](std::string_view) { return false; })),
                testing::StartsWith("error 0"));
    // A request's own check decides in place of the usual validation. It gets the certificate in
    // DER form, in which the name "stranger" stands as readable bytes. The empty outcome means
    // that the call went through without a tip or an error.
    EXPECT_EQ(Outcome(Request(url).SetCertificateCallback(
                  [](std::string_view der) { return der.find("stranger") != der.npos; })),
              "");
}

}  // namespace

}  // namespace tavrelle
