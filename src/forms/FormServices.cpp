#include "forms/FormServices.h"

namespace
{
std::unique_ptr<FormServices>& Installed()
{
    static std::unique_ptr<FormServices> services;
    return services;
}
} // namespace

FormServices& FormServices::Get()
{
    static FormServices defaults;
    return Installed() ? *Installed() : defaults;
}

void FormServices::Install(std::unique_ptr<FormServices> services)
{
    Installed() = std::move(services);
}
