// The target selector: the signed-in user's contacts and teams on the left, the chosen
// principals on the right; OK and Cancel hand the result to the dialog.
(function (window, $, _) {
    'use strict';

    var clientApi = window.clientApi;
    clientApi.callbackDelay = 20;

    var MAX_CHOSEN = 100;
    var USER_PAGE = 20;
    var ALL_GROUPS = 2147483647;
    var EVERYONE_KEY = '4-0';

    var params = window.readParamData();
    var userinfo = params.userinfo && typeof params.userinfo === 'object' ? params.userinfo : {operationids: []};
    if (!_.isArray(userinfo.operationids)) {
        userinfo.operationids = [];
    }

    function keyOf(p) {
        return Number(p.principaltype) + '-' + String(p.principalid);
    }

    function isUser(p) {
        return userinfo.principalid !== undefined && String(p.principalid) === String(userinfo.principalid) &&
            Number(p.principaltype) === Number(userinfo.principaltype === undefined ? 2 : userinfo.principaltype);
    }

    var selectedList = {
        append: [],
        exit: _.isArray(params.docrights) ? params.docrights.slice() : [],
        removed: _.isArray(params.removed) ? params.removed.slice() : [],
        all: function () {
            return window.sortByType(this.append).concat(window.sortByType(this.exit));
        },
        orderAll: function () {
            return _.sortBy(window.sortByType(this.all()), function (p) {
                return isUser(p) ? 0 : 1;
            });
        },
        flat: function () {
            return _.map(this.all(), keyOf);
        },
        find: function (key) {
            return _.find(this.all(), function (p) {
                return keyOf(p) === key;
            });
        },
        count: function () {
            return this.append.length + this.exit.length;
        }
    };

    function removable(p) {
        var ids = _.isArray(p.operationids) ? p.operationids : [];
        return _.includeAll(userinfo.operationids, ids) && !isUser(p) && keyOf(p) !== EVERYONE_KEY;
    }

    function chosenRowHtml(p) {
        return '<li class="chosen-item" data-key="' + _.escape(keyOf(p)) + '">' +
            '<i class="icon ' + window.typeIconClass(p.principaltype) + '"></i>' +
            '<span class="name" title="' + _.escape(p.principaltitle) + '">' + _.escape(p.principaltitle) + '</span>' +
            (removable(p) ? '<a href="javascript:;" class="remove icon icon-close"></a>' : '') + '</li>';
    }

    function renderChosen() {
        var added = window.sortByType(selectedList.append);
        var all = selectedList.all();
        $('#panelAdded .count').text('(' + added.length + ')');
        $('#panelAll .count').text('(' + all.length + ')');
        $('#panelAdded .chosen-list').html(_.map(added, chosenRowHtml).join(''));
        $('#panelAll .chosen-list').html(_.map(all, chosenRowHtml).join(''));
    }

    // The list rows of a principal follow whether it is chosen.
    function markListRow(key, chosen) {
        var $rows = $('.tabs-pane .list-item').filter(function () {
            return $(this).attr('data-key') === key;
        });
        $rows.find('input[type=checkbox]').prop('checked', chosen);
        $rows.toggleClass('checked', chosen);
    }

    function addPrincipal(p) {
        var key = keyOf(p);
        if (selectedList.find(key) || selectedList.count() >= MAX_CHOSEN) {
            return;
        }
        selectedList.removed = _.without(selectedList.removed, key);
        selectedList.append.push(p);
        renderChosen();
        markListRow(key, true);
    }

    function removePrincipal(key) {
        if (!_.contains(selectedList.removed, key)) {
            selectedList.removed.push(key);
        }
        function other(p) {
            return keyOf(p) !== key;
        }
        selectedList.append = _.filter(selectedList.append, other);
        selectedList.exit = _.filter(selectedList.exit, other);
        renderChosen();
        markListRow(key, false);
    }

    function principalOfBox($input) {
        return {
            principalid: String(window.checkboxData($input, 'principalid')),
            principaltype: Number(window.checkboxData($input, 'principaltype')),
            principalaccount: String(window.checkboxData($input, 'principalaccount') || ''),
            principaltitle: String(window.checkboxData($input, 'principaltitle') || '')
        };
    }

    function onListBoxChange($input) {
        var p = principalOfBox($input);
        var key = keyOf(p);
        var chosen = selectedList.find(key);
        var checked = $input.prop('checked');
        if (chosen && !removable(chosen)) {
            markListRow(key, true);
            window.message.warn('您无权限取消该用户。');
            return;
        }
        if (checked) {
            if (!chosen && selectedList.count() >= MAX_CHOSEN) {
                markListRow(key, false);
                window.message.warn('授权对象总数不能超过 100，建议使用团队授权。');
                return;
            }
            addPrincipal(p);
        } else if (chosen) {
            removePrincipal(key);
        }
    }

    function listBox(p) {
        var key = keyOf(p);
        return window.genCheckbox(p.principaltype === 3 ? 'group' : 'user', {
            checked: !!selectedList.find(key),
            data: {key: key, principalid: p.principalid, principaltype: p.principaltype,
                principalaccount: p.principalaccount, principaltitle: p.principaltitle}
        });
    }

    function text(value) {
        return value === undefined || value === null ? '' : String(value);
    }

    function memberHtml(m) {
        var p = {principalid: text(m.userid), principaltype: 2,
            principalaccount: text(m.account) || text(m.email) || text(m.phonenumber), principaltitle: text(m.nickname)};
        var chosen = !!selectedList.find(keyOf(p));
        var own = isUser(p);
        var second = text(m.phonenumber) ? '<i class="icon icon-phone"></i>' + _.escape(m.phonenumber) :
            '<i class="icon icon-mail"></i>' + _.escape(text(m.email) || text(m.account));
        var avatar = m.pic ? '<img class="avatar" src="' + _.escape(m.pic) + '">' :
            '<i class="avatar icon icon-logo-user"></i>';
        return '<li class="list-item' + (chosen && !own ? ' checked' : '') + '" data-key="' + _.escape(keyOf(p)) + '">' +
            (own ? '<span class="checkbox-space"></span>' : listBox(p)) + avatar +
            '<div class="info"><p class="name" title="' + _.escape(p.principaltitle) + '">' + _.escape(p.principaltitle) +
            '</p><p class="second">' + second + '</p></div></li>';
    }

    function groupHtml(g) {
        var p = {principalid: text(g.groupid), principaltype: 3, principalaccount: '', principaltitle: text(g.name)};
        var chosen = !!selectedList.find(keyOf(p));
        var helper = text(g.helper);
        return '<li class="list-item group-item' + (chosen ? ' checked' : '') + '" data-key="' + _.escape(keyOf(p)) + '"' +
            (helper ? ' title="' + _.escape(helper) + '"' : '') + '>' + listBox(p) +
            '<i class="avatar icon icon-logo-group"></i><div class="info"><p class="name">' + _.escape(p.principaltitle) +
            '</p>' + (helper ? '<p class="second">' + _.escape(helper) + '</p>' : '') + '</div></li>';
    }

    // Contacts: pages of USER_PAGE members; a full page means more may follow.
    var users = {search: '', fromserver: false, loading: false, more: false, pages: 0, shown: {}, generation: 0};

    function loadUserPage() {
        var $list = $('#userList');
        if (users.loading || (users.pages > 0 && !users.more)) {
            return;
        }
        users.loading = true;
        var generation = users.generation;
        var search = users.search;
        var fromserver = users.fromserver;
        $list.listTips('show');
        clientApi.asycGetUsers(search, fromserver, function (answerText) {
            if (generation !== users.generation) {
                return;
            }
            users.loading = false;
            $list.listTips('clear');
            var answer = window.parseAnswer(answerText);
            var members = answer && _.isArray(answer.members) ? answer.members : [];
            var first = users.pages === 0;
            users.pages += 1;
            if (!members.length) {
                users.more = false;
                if (first) {
                    if (!search) {
                        $list.listTips('empty-user');
                    } else if (fromserver) {
                        $list.listTips('empty-user', {fromsearch: true});
                    } else {
                        $list.listTips('empty-user-simple-search');
                    }
                }
                return;
            }
            if (first) {
                $list.empty();
                users.shown = {};
            }
            // The module answers every page in full: members already shown are not repeated,
            // and a page that brings nothing new ends the list.
            var fresh = _.filter(members, function (m) {
                return !users.shown[text(m.userid)];
            });
            _.each(fresh, function (m) {
                users.shown[text(m.userid)] = true;
            });
            users.more = members.length === USER_PAGE && fresh.length > 0;
            $list.append(_.map(fresh, memberHtml).join(''));
        });
    }

    function restartUsers(search, fromserver) {
        users.search = search;
        users.fromserver = fromserver;
        users.loading = false;
        users.more = false;
        users.pages = 0;
        users.generation += 1;
        var $list = $('#userList');
        $list.scrollNextPage('destroy');
        $list.scrollNextPage({distence: 200});
    }

    var groups = {generation: 0};

    function loadGroups(search) {
        var $list = $('#groupList');
        groups.generation += 1;
        var generation = groups.generation;
        $list.empty().listTips('show');
        clientApi.asycGetJoinGroups(search || '', ALL_GROUPS, 0, function (answerText) {
            if (generation !== groups.generation) {
                return;
            }
            $list.listTips('clear');
            var answer = window.parseAnswer(answerText);
            var list = answer && _.isArray(answer.groups) ? answer.groups : [];
            if (!list.length) {
                $list.listTips('empty-group', {fromsearch: !!search});
                return;
            }
            $list.html(_.map(list, groupHtml).join(''));
        });
    }

    function setupUserTab($pane) {
        $pane.html($('#tpl-userTab').html());
        var $input = $pane.find('.search-input');
        var timer = null;
        function searchTyped() {
            window.clearTimeout(timer);
            timer = window.setTimeout(function () {
                clientApi.sendColInfo(3, 6);
                restartUsers($.trim($input.val()), false);
            }, 200);
        }
        $input.on('input', searchTyped);
        $input.on('keydown', function (event) {
            if (event.keyCode === 13) {
                searchTyped();
            }
        });
        $pane.on('click', '.search-server-user', function () {
            clientApi.sendColInfo(3, 22);
            restartUsers($.trim($input.val()), true);
        });
        var hideTips = true;
        try {
            hideTips = !window.localStorage || !!window.localStorage.getItem('hidePermissionTips');
        } catch (e) {
            hideTips = true;
        }
        var $tip = $pane.find('.permission-tips');
        if (hideTips) {
            $tip.remove();
        } else {
            var closed = false;
            var closeTip = function () {
                if (closed) {
                    return;
                }
                closed = true;
                var height = $tip.outerHeight(true);
                $tip.fadeOut(200, function () {
                    $tip.remove();
                    var $list = $('#userList');
                    $list.height($list.height() + height);
                });
                try {
                    window.localStorage.setItem('hidePermissionTips', '1');
                } catch (e) {
                    return;
                }
            };
            $tip.find('.close').on('click', closeTip);
            window.setTimeout(closeTip, 8000);
        }
        var $list = $('#userList');
        $list.on('nextPage', loadUserPage);
        restartUsers('', false);
    }

    function setupGroupTab($pane) {
        $pane.html($('#tpl-groupTab').html());
        var $input = $pane.find('.search-input');
        var timer = null;
        function keystroke() {
            clientApi.sendColInfo(8, 11);
            window.clearTimeout(timer);
            timer = window.setTimeout(function () {
                loadGroups($.trim($input.val()));
            }, 200);
        }
        $input.on('input', keystroke);
        $input.on('keydown', function (event) {
            if (event.keyCode === 13) {
                keystroke();
            }
        });
        $pane.on('click', '.create-group', function () {
            clientApi.triggerJoinGroup();
            clientApi.sendColInfo(8, 12);
        });
        loadGroups('');
    }

    var activeTab = 0;
    var started = {};

    function restartActive() {
        if (activeTab === 0) {
            restartUsers($.trim($('#tabUser .search-input').val() || ''), false);
        } else {
            loadGroups($.trim($('#tabGroup .search-input').val() || ''));
        }
    }

    function clearList() {
        var answer = window.message.warn('权限清空后将不可恢复，请确认是否清空？', {cancelBtn: true});
        clientApi.sendColInfo(8, 6);
        if (answer !== 'submit') {
            clientApi.sendColInfo(3, 25);
            return;
        }
        _.each(selectedList.all(), function (p) {
            if (removable(p)) {
                removePrincipal(keyOf(p));
            }
        });
        clientApi.sendColInfo(3, 24);
    }

    function result() {
        var own = _.without(userinfo.operationids, 2, 5);
        var docrights = _.map(selectedList.orderAll(), function (p) {
            if (p.operationids !== undefined) {
                return p;
            }
            return $.extend({}, p, {operationids: own.slice()});
        });
        return {
            docrights: docrights,
            append: _.map(selectedList.append, keyOf),
            removed: selectedList.removed.slice(),
            submit: true
        };
    }

    function ok() {
        var data = result();
        var teams = _.filter(data.docrights, function (p) {
            return Number(p.principaltype) === 3;
        }).length;
        clientApi.sendColInfo(6, 68, teams);
        clientApi.sendColInfo(8, 14);
        clientApi.applyPermissionEdit(JSON.stringify(data));
    }

    function cancel() {
        clientApi.sendColInfo(8, 15);
        clientApi.applyPermissionEdit(JSON.stringify({submit: false}));
    }

    $(function () {
        renderChosen();
        $('.chosen-area').collapse({defaultActive: 'all'});
        $('.chosen-area').on('click', '.remove', function (event) {
            event.stopPropagation();
            clientApi.sendColInfo(3, 8);
            removePrincipal($(this).closest('.chosen-item').attr('data-key'));
        });
        $('.chosen-area').on('mouseenter', '.remove', function () {
            $(this).closest('.chosen-item').addClass('danger');
        }).on('mouseleave', '.remove', function () {
            $(this).closest('.chosen-item').removeClass('danger');
        });
        $('#clearList').on('click', clearList);
        $('#refreshList').on('click', function () {
            clientApi.sendColInfo(8, 5);
            restartActive();
        });
        $('#userManager').on('click', function () {
            clientApi.sendColInfo(8, 4);
            clientApi.triggerUserManager();
        });
        $('.tabs-content').on('change', '.list-item input[type=checkbox]', function () {
            onListBoxChange($(this));
        });
        $('.tabs-content').on('click', '.list-item', function (event) {
            if ($(event.target).closest('.checkbox').length) {
                return;
            }
            var $input = $(this).find('input[type=checkbox]');
            if ($input.length) {
                $input[0].click();
            }
        });
        $('.selector-tabs').tabs({
            defaultActive: 0,
            beforeChange: function (index, $pane) {
                clientApi.sendColInfo(8, index === 1 ? 3 : 2);
                activeTab = index;
                if (!started[index]) {
                    started[index] = true;
                    if (index === 0) {
                        setupUserTab($pane);
                    } else {
                        setupGroupTab($pane);
                    }
                }
            }
        });
        $('#btnOk').on('click', window.debounceClick(ok));
        $('#btnCancel').on('click', window.debounceClick(cancel));
    });

    window.targetSelectorPage = {
        selectedList: selectedList,
        result: result
    };
}(window, window.jQuery, window._));
