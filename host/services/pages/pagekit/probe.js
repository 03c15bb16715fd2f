// Fixture pages of the stand-in rights server: each page records what the bridge gave it,
// shows it in #state and reports it to the server that served the page.
(function () {
    var bridge = window.zelJsObject;
    var state = {
        page: location.pathname,
        origin: location.protocol + '//' + location.host,
        bridge: typeof bridge === 'object' && bridge !== null,
        cookie: document.cookie,
        notifications: [],
        answers: {}
    };
    window.fixtureState = state;

    function show() {
        var box = document.getElementById('state');
        if (box)
            box.textContent = JSON.stringify(state);
    }

    function report(kind, body) {
        var request = new XMLHttpRequest();
        request.open('POST', '/pagekit/report?kind=' + kind, true);
        request.setRequestHeader('Content-Type', 'application/json');
        request.send(JSON.stringify(body));
    }

    window.onNativeNotify = function (event, data) {
        state.notifications.push({ event: event, data: data });
        show();
        report('notify', { event: event, data: data });
    };

    window.callback = function (taskId, payload) {
        var text = decodeURIComponent(atob(payload));
        state.answers[taskId] = text;
        show();
        report('callback', { taskid: taskId, answer: text });
    };

    // Asks the bridge for an asynchronous task; the answer arrives through callback().
    window.askBridge = function (command, taskId) {
        state.accepted = state.accepted || {};
        state.accepted[taskId] = bridge ? bridge.execCommand(command, JSON.stringify({ taskid: taskId })) : null;
        return state.accepted[taskId];
    };

    if (state.bridge) {
        state.param = String(bridge.getParamData());
        state.apiVersion = bridge.getClientApiVersion();
    }

    // ?ret=<text>&then=accept|reject: leave a result and close, as a chooser page does.
    var query = {};
    location.search.replace(/^\?/, '').split('&').forEach(function (pair) {
        var at = pair.indexOf('=');
        if (at > 0)
            query[decodeURIComponent(pair.slice(0, at))] = decodeURIComponent(pair.slice(at + 1).replace(/\+/g, ' '));
    });
    show();
    report('load', state);
    if (state.bridge && query.then) {
        setTimeout(function () {
            if (query.ret !== undefined)
                bridge.setRetData(query.ret === 'param' ? state.param : query.ret);
            if (query.then === 'accept')
                bridge.accept();
            else if (query.then === 'reject')
                bridge.reject();
        }, 50);
    }
})();
