#include "online/remote_pictures.h"

#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/render/picture_decoding.h"

namespace tarnwick {

void fetchPicture(const std::string& address, Component& listener, std::function<void(const Sprite&)> arrived) {
    if (address.empty()) return;
    app::fetch({.url = address}, listener,
               [address, &listener, arrived = std::move(arrived)](const HttpResponse& answer) {
                   // An error page may well be a picture too, such as a host's own "not found".
                   if (!answer.ok()) return log::warn("The picture {} is skipped: {}", address, answer.error);
                   decodeElsewhere(answer.body, listener, [address, arrived](const std::optional<Sprite>& picture) {
                       if (picture)
                           arrived(*picture);
                       else
                           log::warn("The picture {} is skipped: it does not decode, or is too large", address);
                   });
               });
}

}  // namespace tarnwick
