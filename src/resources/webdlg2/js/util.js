// What the pages share: the rights dictionary, message boxes, a publish/subscribe channel,
// check boxes, list status texts, tool tips and the list and panel helpers.
(function (window, $, _) {
    'use strict';

    window.dict = {
        rights: [
            {id: 3, name: '阅读', desc: ''},
            {id: 4, name: '编辑', desc: ''},
            {id: 6, name: '复制', desc: ''},
            {id: 7, name: '打印', desc: ''},
            {id: 5, name: '另存', desc: '拥有权限的用户可将当前加密文档另存为私有的加密文档'}
        ],
        typeEnname: {1: 'principal', 2: 'user', 3: 'group', 4: 'dept', 5: 'template'}
    };

    // The icon class of a principal type: type 4 is the everyone entry.
    window.typeIconClass = function (type) {
        var name = window.dict.typeEnname[type];
        if (Number(type) === 4) {
            return 'icon-everyone';
        }
        return name ? 'icon-' + name + '-act' : 'icon-user-act';
    };

    function showBox(record) {
        var result = window.clientApi.nativeMsgbox(record.title, record.content, !record.cancelBtn,
            record.submitBtnText, record.cancelBtn ? record.cancelBtnText : '');
        if (result === 1) {
            return 'submit';
        }
        if (result === 0) {
            return 'cancel';
        }
        return 'other';
    }

    function boxRecord(overrides) {
        return $.extend({title: '提示', content: '', cancelBtn: false, submitBtnText: '确定', cancelBtnText: '取消'},
            overrides);
    }

    window.message = {
        custom: function (data) {
            return showBox(boxRecord(data));
        },
        warn: function (content, options) {
            return showBox(boxRecord($.extend({title: '温馨提示', content: content}, options)));
        },
        success: function (content) {
            return showBox(boxRecord({title: '提示', content: content}));
        }
    };

    $.sub = function (name, handler) {
        $(window).on('Observer.' + name, function (event, data) {
            handler(data);
        });
    };

    $.pub = function (name, data) {
        $(window).trigger('Observer.' + name, [data]);
    };

    window.genCheckbox = function (type, options) {
        var o = $.extend({className: 'checkbox', disabled: false, checked: false, name: '', value: '', data: {}},
            options);
        var id = o.id || 'checkbox-' + String(Math.random()).slice(2);
        var attrs = '';
        _.each(o.data, function (value, key) {
            attrs += ' data-' + key + '="' + _.escape(JSON.stringify(value)) + '"';
        });
        return '<div class="checkbox ' + _.escape(o.className) + ' checkbox-' + _.escape(type) + '">' +
            '<input type="checkbox" id="' + _.escape(id) + '" name="' + _.escape(o.name) + '" value="' +
            _.escape(o.value) + '"' + (o.disabled ? ' disabled' : '') + (o.checked ? ' checked' : '') + attrs + '>' +
            '<label for="' + _.escape(id) + '"></label></div>';
    };

    // The value of a data attribute written by genCheckbox.
    window.checkboxData = function ($input, key) {
        var text = $input.attr('data-' + key);
        if (text === undefined) {
            return undefined;
        }
        try {
            return JSON.parse(text);
        } catch (e) {
            return text;
        }
    };

    _.mixin({
        includeAll: function (origin, target) {
            return _.every(target, function (item) {
                return _.contains(origin, item);
            });
        }
    });

    var emptyUserHelp = '<div class="empty-user">' +
        '<h3>暂无任何成员</h3>' +
        '<p class="rule">--------------------------------------------------------</p>' +
        '<p>添加联系人可以通过以下方式</p>' +
        '<p class="way"><b>搜索</b><span>输入对方ZEL账号、绑定的手机、绑定的邮箱、即可添加<br>指定的联系人</span></p>' +
        '<p class="way"><b>加入团队</b><span>自动将团队的成员加入您的联系人列表</span></p>' +
        '</div>';

    $.fn.listTips = function (content, options) {
        var o = $.extend({placeholder: true, fromsearch: false}, options);
        return this.each(function () {
            var $list = $(this);
            $list.find('.load-tips').remove();
            var html = null;
            var replace = false;
            if (content === 'clear') {
                return;
            } else if (content === 'hide' || !content) {
                html = o.placeholder ? '<div class="load-tips load-tips-empty"></div>' : null;
            } else if (content === 'show') {
                html = '<div class="load-tips"><i class="icon icon-loading"></i><span>正在加载数据，请稍候...</span></div>';
            } else if (content === 'empty-user') {
                replace = true;
                html = '<div class="load-tips load-tips-user">' +
                    (o.fromsearch ? '<p class="not-found">账号不存在，请重新输入</p>' : emptyUserHelp) + '</div>';
            } else if (content === 'empty-user-simple-search') {
                replace = true;
                html = '<div class="load-tips load-tips-user"><p>联系人列表未查找到相关账号</p>' +
                    '<button type="button" class="btn btn-default search-server-user">检测账号</button>' +
                    '<p class="hint">若账户存在，可手动添加</p></div>';
            } else if (content === 'empty-group') {
                html = '<div class="load-tips load-tips-group">' +
                    (o.fromsearch ? '<p class="not-found">团队不存在，请重新输入</p>' :
                        '<a href="javascript:;" class="create-group">您还没有团队好友，创建团队&gt;</a>') + '</div>';
            } else {
                html = '<div class="load-tips"><i class="icon icon-loading"></i><span>' + _.escape(content) +
                    '</span></div>';
            }
            if (html === null) {
                return;
            }
            if (replace) {
                $list.html(html);
            } else {
                $list.append(html);
            }
        });
    };

    $.fn.tooltips = function (html) {
        return this.each(function () {
            var $el = $(this);
            var $tip = null;
            var timer = null;
            function removeTip() {
                if ($tip) {
                    $tip.remove();
                    $tip = null;
                }
            }
            $el.on('mouseenter', function () {
                window.clearTimeout(timer);
                if ($tip) {
                    return;
                }
                $tip = $('<div class="tooltips"><i class="tooltips-arrow"></i><div class="tooltips-content"></div></div>');
                $tip.find('.tooltips-content').html(html);
                $('body').append($tip);
                var offset = $el.offset();
                $tip.css({
                    top: offset.top + $el.outerHeight() + 5,
                    left: Math.max(0, offset.left + $el.outerWidth() - $tip.outerWidth())
                });
                $tip.on('mouseleave', removeTip);
            });
            $el.on('mouseleave', function () {
                timer = window.setTimeout(function () {
                    if ($tip && !$tip.is(':hover')) {
                        removeTip();
                    }
                }, 200);
            });
        });
    };

    $.fn.fixTableHeader = function () {
        return this.each(function () {
            var $table = $(this);
            var $head = $table.find('thead tr').first();
            var $firstRow = $table.find('tbody tr').first();
            var $scroller = $table.parent();
            // The columns as laid out with the header in the flow: the first body row keeps
            // them once the header leaves it.
            var widths = $head.children().map(function () {
                return $(this).outerWidth();
            }).get();
            $firstRow.children().each(function (i) {
                $(this).css({width: widths[i], 'box-sizing': 'border-box'});
            });
            $head.children().each(function (i) {
                $(this).css({width: widths[i], 'box-sizing': 'border-box'});
            });
            $table.css('margin-top', $head.outerHeight());
            $head.css({position: 'absolute', top: 0, left: 0, width: $table.outerWidth(), background: '#fff',
                'z-index': 1});
            $scroller.off('scroll.fixTableHeader').on('scroll.fixTableHeader', function () {
                $head.css('top', this.scrollTop);
            });
        });
    };

    $.fn.scrollNextPage = function (options) {
        if (options === 'destroy') {
            return this.each(function () {
                $(this).off('scroll.nextPage').empty();
            });
        }
        var o = $.extend({distence: 50}, options);
        return this.each(function () {
            var $list = $(this);
            $list.off('scroll.nextPage').on('scroll.nextPage', function () {
                if (this.scrollHeight - this.scrollTop - this.clientHeight < o.distence) {
                    $list.trigger('nextPage');
                }
            });
            $list.trigger('nextPage');
        });
    };

    $.fn.collapse = function (options) {
        var o = $.extend({defaultActive: null}, options);
        return this.each(function () {
            var $root = $(this);
            var $panels = $root.children('.collapse-panel');
            $root.off('click.collapse').on('click.collapse', '.collapse-title', function () {
                $(this).closest('.collapse-panel').toggleClass('active');
            });
            if (o.defaultActive === 'all') {
                $panels.addClass('active');
            } else if (o.defaultActive !== null) {
                $panels.eq(o.defaultActive).addClass('active');
            }
        });
    };

    $.fn.tabs = function (options) {
        var o = $.extend({beforeChange: null, afterChange: null, defaultActive: null}, options);
        return this.each(function () {
            var $root = $(this);
            var $navs = $root.find('.tabs-nav').first().children('.tabs-item');
            var $panes = $root.find('.tabs-content').first().children('.tabs-pane');
            function open(index) {
                if ($navs.eq(index).hasClass('active')) {
                    return;
                }
                if (o.beforeChange && o.beforeChange(index, $panes.eq(index)) === false) {
                    return;
                }
                $navs.removeClass('active').eq(index).addClass('active');
                $panes.removeClass('active').eq(index).addClass('active');
                if (o.afterChange) {
                    o.afterChange(index, $panes.eq(index));
                }
            }
            $navs.each(function (index) {
                $(this).on('click', function () {
                    open(index);
                });
            });
            if (o.defaultActive !== null) {
                open(o.defaultActive);
            }
        });
    };

    // Page parameters: an empty text counts as {}; what does not parse as an object too.
    window.readParamData = function () {
        var text = window.clientApi.getParamData() || '{}';
        try {
            var value = JSON.parse(text);
            return value && typeof value === 'object' ? value : {};
        } catch (e) {
            return {};
        }
    };

    // JSON of a value that may be a failed answer: null for an empty or unparsable text.
    window.parseAnswer = function (text) {
        if (!text) {
            return null;
        }
        try {
            return JSON.parse(text);
        } catch (e) {
            return null;
        }
    };

    // Principal lists sorted by type in the order 4, 2, 3, other types first; stable.
    var typeRank = {4: 1, 2: 2, 3: 3};
    window.sortByType = function (list) {
        return _.sortBy(list, function (entry) {
            return typeRank[Number(entry.principaltype)] || 0;
        });
    };

    // A button's clicks within 200 ms of the first make one action, run when that time is up.
    window.debounceClick = function (action, delay) {
        var timer = null;
        return function () {
            if (timer !== null) {
                return;
            }
            timer = window.setTimeout(function () {
                timer = null;
                action();
            }, delay === undefined ? 200 : delay);
        };
    };
}(window, window.jQuery, window._));
