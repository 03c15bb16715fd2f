// The pages' one way to the module: the bridge object window.zelJsObject and the answers of
// asynchronous tasks that come back through window.callback.
(function (window) {
    'use strict';

    function bridge() {
        return window.zelJsObject;
    }

    var clientApi = {
        taskCount: 0,
        callbackMap: {},
        // Delay before an answer that came through window.callback reaches its call-back.
        callbackDelay: 1,

        isValid: function () {
            return !!bridge();
        },

        getTaskID: function () {
            this.taskCount += 1;
            return String(this.taskCount);
        },

        getParamData: function () {
            var b = bridge();
            if (!b) {
                return '';
            }
            var text = b.getParamData();
            return text === undefined || text === null ? '' : String(text);
        },

        setRetData: function (text) {
            var b = bridge();
            if (b) {
                b.setRetData(text);
            }
        },

        nativeMsgbox: function (title, msg, bOnlyOk, okText, cancelText) {
            var b = bridge();
            if (!b) {
                return -1;
            }
            var result = b.nativeMsgbox(title, msg, !!bOnlyOk, okText, cancelText || '');
            return typeof result === 'number' ? result : -1;
        },

        execCommand: function (cmd, param) {
            var b = bridge();
            if (!b) {
                return undefined;
            }
            return b.execCommand(cmd, param === undefined ? '' : param);
        },

        accept: function () {
            var b = bridge();
            if (b) {
                b.accept();
            }
        },

        reject: function () {
            var b = bridge();
            if (b) {
                b.reject();
            }
        },

        // Sends an asynchronous command whose argument carries the next task id. A task the
        // module did not accept is answered here with an empty text, so that its call-back
        // runs exactly once either way.
        startTask: function (cmd, args, callback, answerRefused) {
            if (!bridge()) {
                return undefined;
            }
            var taskId = this.getTaskID();
            args.taskid = taskId;
            this.callbackMap[taskId] = callback;
            var accepted = this.execCommand(cmd, JSON.stringify(args));
            if (answerRefused && accepted !== true) {
                var self = this;
                window.setTimeout(function () {
                    self.onResponse('', taskId);
                }, 10);
            }
            return accepted;
        },

        asycGetDocRights: function (docguid, limit, offset, callback) {
            return this.startTask('asycGetDocRights', {docguid: docguid, limit: limit, offset: offset}, callback, true);
        },

        asycGetUsers: function (search, fromserver, callback) {
            var args = {};
            args.taskid = '';
            args.search = search;
            args.fromserver = !!fromserver;
            return this.startTask('asycGetUsers', args, callback, true);
        },

        asycGetJoinGroups: function (search, limit, offset, callback) {
            var args = {limit: limit, offset: offset};
            args.taskid = '';
            args.search = search;
            return this.startTask('asycGetJoinGroups', args, callback, true);
        },

        addRemoveUserOrGroup: function (data, callback) {
            return this.startTask('addRemoveUserOrGroup', {data: data}, callback, false);
        },

        applyPermissionEdit: function (data) {
            return this.execCommand('applyPermissionEdit', data);
        },

        triggerAutoEncrypt: function (on) {
            return bridge() ? this.execCommand('triggerAutoEncrypt', !!on) : false;
        },

        triggerWechatPermission: function (data) {
            return bridge() ? this.execCommand('triggerWechatPermission', data === undefined ? '' : data) : false;
        },

        triggerUserManager: function () {
            return this.execCommand('triggerUserManager', '');
        },

        triggerJoinGroup: function () {
            return this.execCommand('triggerUserManager', '');
        },

        sendColInfo: function (opt, num, p6) {
            var text = opt + ',' + num;
            if (p6 !== undefined) {
                text += ',' + p6;
            }
            return this.execCommand('sendColInfo', text);
        },

        onResponse: function (data, taskID) {
            var key = String(taskID);
            var callback = this.callbackMap[key];
            if (!callback) {
                return;
            }
            delete this.callbackMap[key];
            callback(data);
        }
    };

    window.clientApi = clientApi;

    // Answers of asynchronous tasks: Base64 of the percent-encoded UTF-8 text.
    window.callback = function (callbackID, data) {
        var text = '';
        try {
            text = data ? decodeURIComponent(window.atob(data)) : '';
        } catch (e) {
            text = '';
        }
        window.setTimeout(function () {
            clientApi.onResponse(text, callbackID);
        }, clientApi.callbackDelay);
    };
}(window));
