#pragma once

#include <any>
#include <string>

namespace merrowin::engine {

// A message of the MVC framework: a name, an optional body of any type and an optional type text.
class INotification {
public:
    virtual ~INotification() = default;
    virtual const std::string& GetName() const = 0;
    virtual const std::any& GetBody() const = 0;
    virtual const std::string& GetType() const = 0;

    // The body as a T, or null when it is empty or of another type.
    template <class T> const T* BodyAs() const { return std::any_cast<T>(&GetBody()); }
};

class Notification final : public INotification {
public:
    explicit Notification(std::string name, std::any body = {}, std::string type = {})
        : mName(std::move(name)), mBody(std::move(body)), mType(std::move(type)) {}

    const std::string& GetName() const override { return mName; }
    const std::any& GetBody() const override { return mBody; }
    const std::string& GetType() const override { return mType; }

private:
    std::string mName;
    std::any mBody;
    std::string mType;
};

} // namespace merrowin::engine
