#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/net/BaseController.h"
#include "core/net/Result.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// The game server's mail calls. What they change reaches `EmailModel` as change records.
class EmailController : public BaseController {
public:
    using Ids = std::vector<std::string>;

    static Task<Result> GetList() { return Post(GameRequest("/email/getList")); }
    /// Claims the attachments.
    static Task<Result> GetEmails(const Ids& ids) { return Ask("/email/getEmails", ids); }
    static Task<Result> DeleteEmails(const Ids& ids) { return Ask("/email/deleteEmails", ids); }
    static Task<Result> ReadEmails(const Ids& ids) { return Ask("/email/readEmails", ids); }

private:
    static Task<Result> Ask(std::string_view path, const Ids& ids) {
        return Post(GameRequest(path).AddParameters("emailIds", ids));
    }
};

}  // namespace tavrelle
