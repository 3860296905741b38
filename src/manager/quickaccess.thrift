namespace cpp ruv.sorel

/** The argument of the cloud call "getQuickAccessList". */
struct GetQuickAccessListArg {
    1: required string userId
    2: bool bFromCache
    3: map<string, string> extraParam
}
