// The reminders that call a player back, which a chapter words to suit the point that its story has reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/models/model.h"

namespace calverin {

class IReturningNotification : public virtual IModel {
public:
    virtual const std::string& localizedTitle() const = 0;
    virtual const std::string& localizedDesc() const = 0;
};

class ReturningNotification final : public Model, public IReturningNotification {
public:
    /// Refuses an empty text.
    ReturningNotification(std::string localizedTitle, std::string localizedDesc);

    const std::string& localizedTitle() const override { return _localizedTitle; }
    const std::string& localizedDesc() const override { return _localizedDesc; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::string _localizedTitle;
    std::string _localizedDesc;
};

class IReturningNotificationsKeyPoint : public virtual IModel {
public:
    /// The mission from whose completion on the reminders apply; 0 for the start of the chapter.
    virtual std::uint16_t dependency() const = 0;
    /// An entry is empty where the script put nil.
    virtual const std::vector<Ref<IReturningNotification>>& notifications() const = 0;
};

class ReturningNotificationsKeyPoint final : public Model, public IReturningNotificationsKeyPoint {
public:
    /// Refuses an empty list.
    ReturningNotificationsKeyPoint(std::uint16_t dependency, std::vector<Ref<IReturningNotification>> notifications);

    std::uint16_t dependency() const override { return _dependency; }
    const std::vector<Ref<IReturningNotification>>& notifications() const override { return _notifications; }

    std::string ToString() const override;

private:
    void DoManagedDispose() override;

    std::uint16_t _dependency;
    std::vector<Ref<IReturningNotification>> _notifications;
};

}  // namespace calverin
