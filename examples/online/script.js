// What a page of the suite can do with the application manager. From the repository's root:
//   printf 'script examples/online/script.js\nwait 1000\n' |
//       build/bin/orvane-host --profile examples/online -

print(appmgr.getAppProp("notes", "name").result);
print(appmgr.checkAppIsValid("notes").result);

// The launch is noted in the home's launches.jsonl.
appmgr.runApp({appId: "notes", src: "page", entrance: 3, arguments: {page: "2"}});

// The update finishes after this script has, during the host's wait.
appmgr.addEventListener("event.appmgr.updateappconfig.finished", json => print(JSON.parse(json)));
appmgr.updateAppConfig();
