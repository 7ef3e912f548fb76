#include "ui/UIHelperList.hpp"

#include "service/BaseGameService.hpp"
#include "shell/GameInstance.hpp"

namespace qelmo {

void UIHelperList::RefreshList() {
    BaseGameService* service = GameInstance::GameService();
    if (service == nullptr) {
        return;
    }
    Ref<UIHelperList> self(this);
    service->GetHelperList(
        [self](const FriendListResult& result) {
            if (UIHelperList* list = self.Get()) {
                list->SetListItems(result.list);
            }
        },
        [](const std::string& error) {
            if (GameInstance* instance = GameInstance::Singleton()) {
                instance->OnGameServiceError(error);
            }
        });
}

} // namespace qelmo
